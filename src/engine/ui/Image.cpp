#include "engine/ui/Image.h"

#include "engine/assets/BuiltinTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/ImageMesh.h"
#include "engine/ui/layout/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetSprite(Sprite* s) {
    if (sprite_.get() == s) {
        return;
    }
    sprite_ = s;
    SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* s) {
    if (overrideSprite_.get() == s) {
        return;
    }
    overrideSprite_ = s;
    SetAllDirty();
}

Sprite* Image::activeSprite() const {
    Sprite* o = overrideSprite_.get();
    return o ? o : sprite_.get();
}

void Image::SetType(ImageType t) {
    if (type_ == t) {
        return;
    }
    type_ = t;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetPreserveAspect(bool on) {
    if (preserveAspect_ != on) {
        preserveAspect_ = on;
        SetVerticesDirty();
    }
}

void Image::SetFillCenter(bool on) {
    if (fillCenter_ != on) {
        fillCenter_ = on;
        SetVerticesDirty();
    }
}

void Image::SetFillMethod(FillMethod m) {
    if (fillMethod_ != m) {
        fillMethod_ = m;
        fillOrigin_ = 0;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float v) {
    const float clamped = Mathf::Clamp01(v);
    if (fillAmount_ != clamped) {
        fillAmount_ = clamped;
        SetVerticesDirty();
    }
}

void Image::SetFillClockwise(bool on) {
    if (fillClockwise_ != on) {
        fillClockwise_ = on;
        SetVerticesDirty();
    }
}

void Image::SetFillOrigin(int o) {
    if (fillOrigin_ != o) {
        fillOrigin_ = o;
        SetVerticesDirty();
    }
}

void Image::SetPixelsPerUnitMultiplier(float m) {
    const float clamped = std::max(0.01f, m);
    if (pixelsPerUnitMultiplier_ != clamped) {
        pixelsPerUnitMultiplier_ = clamped;
        SetVerticesDirty();
    }
}

float Image::pixelsPerUnit() const {
    const Sprite* s = activeSprite();
    const float spritePixelsPerUnit = s ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit : 100.0f;
    return reference > 0 ? spritePixelsPerUnit / reference : 1.0f;
}

bool Image::hasBorder() const {
    const Sprite* s = activeSprite();
    if (!s) {
        return false;
    }
    const Vector4& b = s->border();
    return b.x != 0 || b.y != 0 || b.z != 0 || b.w != 0;
}

Texture* Image::mainTexture() const {
    const Sprite* s = activeSprite();
    if (s && s->texture()) {
        return s->texture();
    }
    return BuiltinTextures::white();
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rect = rectTransform();
    if (!s || !rect) {
        return;
    }
    const float ppu = pixelsPerUnit();
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
    SetAllDirty();
}

ImageMeshParams Image::MeshParams() const {
    ImageMeshParams p;
    p.rect = GetPixelAdjustedRect();
    p.pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    p.color = color();
    p.type = type_;
    p.preserveAspect = preserveAspect_;
    p.fillCenter = fillCenter_;
    p.fillMethod = fillMethod_;
    p.fillAmount = fillAmount_;
    p.fillClockwise = fillClockwise_;
    p.fillOrigin = fillOrigin_;
    p.pixelsPerUnit = pixelsPerUnit();
    p.pixelsPerUnitMultiplier = pixelsPerUnitMultiplier_;
    if (const Sprite* s = activeSprite()) {
        p.hasSprite = true;
        p.spriteSize = {s->rect().width, s->rect().height};
        p.border = s->border();
        p.outerUV = s->outerUV();
        p.innerUV = s->innerUV();
    }
    p.name = gameObject() ? gameObject()->name() : name();
    return p;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    ImageMesh::Build(MeshParams(), vh);
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (alphaHitTestMinimumThreshold <= 0) {
        return true;
    }
    if (alphaHitTestMinimumThreshold > 1) {
        return false;
    }
    const Sprite* s = activeSprite();
    const RectTransform* rect = rectTransform();
    if (!s || !s->texture() || !rect) {
        return true;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local)) {
        return false;
    }
    std::optional<Vector2> pixel = ImageMesh::SpritePixelAt(MeshParams(), local);
    if (!pixel) {
        return false;
    }
    const Texture2D* texture = s->texture();
    if (!texture->isReadable()) {
        Log::Error("Image.IsRaycastLocationValid: the texture of sprite '{0}' is not readable; the alpha hit "
                   "test passes every point",
                   s->name());
        return true;
    }
    const int x = static_cast<int>(std::floor(s->rect().x + pixel->x));
    const int y = static_cast<int>(std::floor(s->rect().y + pixel->y));
    return texture->GetPixel(x, y).a >= alphaHitTestMinimumThreshold;
}

void Image::CalculateLayoutInputHorizontal() {}
void Image::CalculateLayoutInputVertical() {}

float Image::minWidth() const {
    return 0;
}

float Image::preferredWidth() const {
    const Sprite* s = activeSprite();
    if (!s) {
        return 0;
    }
    if (type_ == ImageType::Sliced || type_ == ImageType::Tiled) {
        return (s->border().x + s->border().z) / pixelsPerUnit();
    }
    return s->rect().width / pixelsPerUnit();
}

float Image::flexibleWidth() const {
    return -1;
}

float Image::minHeight() const {
    return 0;
}

float Image::preferredHeight() const {
    const Sprite* s = activeSprite();
    if (!s) {
        return 0;
    }
    if (type_ == ImageType::Sliced || type_ == ImageType::Tiled) {
        return (s->border().y + s->border().w) / pixelsPerUnit();
    }
    return s->rect().height / pixelsPerUnit();
}

float Image::flexibleHeight() const {
    return -1;
}

int Image::layoutPriority() const {
    return 0;
}

} // namespace engine
