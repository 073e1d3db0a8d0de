#include "engine/ui/graphics/MaskableGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/MaskUtilities.h"
#include "engine/ui/graphics/RectMask.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
// The bounding box of local points of `t` in the space of `space`.
Rect BoundsIn(const Transform* t, const Transform* space, const std::array<Vector3, 4>& corners) {
    const Matrix4x4 toSpace = space->worldToLocalMatrix() * t->localToWorldMatrix();
    Vector2 lo{0, 0};
    Vector2 hi{0, 0};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 p = toSpace.MultiplyPoint3x4(corners[i]);
        if (i == 0) {
            lo = hi = {p.x, p.y};
        } else {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// The local box the graphic covers: its mesh when it has one, else its rectangle.
std::array<Vector3, 4> LocalBox(const Graphic& g) {
    Vector2 lo;
    Vector2 hi;
    const auto vertices = g.builtMesh().vertices();
    if (vertices.empty()) {
        const Rect r = g.rectTransform() ? g.rectTransform()->rect() : Rect::zero;
        lo = r.min();
        hi = r.max();
    } else {
        lo = hi = {vertices[0].position.x, vertices[0].position.y};
        for (const UIVertex& v : vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
    }
    return {Vector3{lo.x, lo.y, 0}, Vector3{lo.x, hi.y, 0}, Vector3{hi.x, hi.y, 0}, Vector3{hi.x, lo.y, 0}};
}
} // namespace

void MaskableGraphic::SetMaskable(bool on) {
    if (maskable_ == on) {
        return;
    }
    maskable_ = on;
    RecalculateClipping();
    RecalculateMasking();
}

bool MaskableGraphic::isMaskingGraphic() const {
    const Mask* mask = GetComponent<Mask>();
    return mask && mask->MaskEnabled();
}

int MaskableGraphic::stencilDepth() const {
    if (!maskable_) {
        return 0;
    }
    const Canvas* c = canvas();
    const Canvas* root = c ? c->rootCanvas() : nullptr;
    return MaskUtilities::GetStencilDepth(transform(), root ? root->transform() : nullptr);
}

RectTransform* MaskableGraphic::clippableRect() const {
    return rectTransform();
}

void MaskableGraphic::RecalculateClipping() {
    RectMask* next =
        maskable_ && isActiveAndEnabled() ? MaskUtilities::GetRectMaskForClippable(transform()) : nullptr;
    RectMask* current = rectMask_.get();
    if (next == current) {
        return;
    }
    if (current) {
        current->RemoveClippable(this);
    }
    rectMask_ = next;
    if (next) {
        next->AddClippable(this, this);
    } else if (validClip_) {
        // No mask clips it any more.
        SetClipRect(Rect::zero, false);
        Cull(Rect::zero, false);
    }
}

void MaskableGraphic::Cull(const Rect& clipRect, bool validRect) {
    if (!validRect) {
        SetCulled(false);
        return;
    }
    const Canvas* c = canvas();
    const Canvas* root = c ? c->rootCanvas() : nullptr;
    if (!root) {
        SetCulled(false);
        return;
    }
    const Rect bounds = BoundsIn(transform(), root->transform(), LocalBox(*this));
    SetCulled(!clipRect.Overlaps(bounds));
}

void MaskableGraphic::SetClipRect(const Rect& clipRect, bool validRect) {
    clipRect_ = clipRect;
    validClip_ = validRect;
}

Material* MaskableGraphic::GetModifiedMaterial(Material* baseMaterial) {
    return baseMaterial;
}

void MaskableGraphic::RecalculateMasking() {
    SetMaterialDirty();
}

void MaskableGraphic::OnEnable() {
    Graphic::OnEnable();
    RecalculateClipping();
}

void MaskableGraphic::OnDisable() {
    Graphic::OnDisable();
    if (RectMask* current = rectMask_.get()) {
        current->RemoveClippable(this);
    }
    rectMask_.reset();
    clipRect_ = Rect::zero;
    validClip_ = false;
    SetCulled(false);
}

void MaskableGraphic::OnTransformParentChanged() {
    Graphic::OnTransformParentChanged();
    RecalculateClipping();
}

void MaskableGraphic::OnCanvasHierarchyChanged() {
    Graphic::OnCanvasHierarchyChanged();
    RecalculateClipping();
}

} // namespace engine
