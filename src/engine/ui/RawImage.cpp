#include "engine/ui/RawImage.h"

#include "engine/assets/BuiltinTextures.h"
#include "engine/math/Color32.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace engine {

void RawImage::SetTexture(Texture* t) {
    if (texture_.get() == t) {
        return;
    }
    texture_ = t;
    SetMaterialDirty();
}

void RawImage::SetUVRect(const Rect& r) {
    if (uvRect_ == r) {
        return;
    }
    uvRect_ = r;
    SetVerticesDirty();
}

Texture* RawImage::mainTexture() const {
    Texture* t = texture_.get();
    return t ? t : BuiltinTextures::white();
}

void RawImage::SetNativeSize() {
    const Texture* t = texture_.get();
    RectTransform* rect = rectTransform();
    if (!t || !rect) {
        return;
    }
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(
        {static_cast<float>(t->width()) * uvRect_.width, static_cast<float>(t->height()) * uvRect_.height});
    SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = color();
    const Rect& uv = uvRect_;
    std::array<UIVertex, 4> quad;
    const Vector2 pos[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const Vector2 uvs[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i].position = {pos[i].x, pos[i].y, 0};
        quad[i].color = c;
        quad[i].uv0 = {uvs[i].x, uvs[i].y, 0, 0};
    }
    vh.AddUIVertexQuad(quad);
}

} // namespace engine
