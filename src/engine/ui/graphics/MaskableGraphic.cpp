#include "engine/ui/graphics/MaskableGraphic.h"

namespace engine {

RectTransform* MaskableGraphic::clippableRect() const {
    return nullptr;
}

void MaskableGraphic::RecalculateClipping() {}
void MaskableGraphic::Cull(const Rect& /*clipRect*/, bool /*validRect*/) {}

void MaskableGraphic::SetClipRect(const Rect& clipRect, bool validRect) {
    clipRect_ = clipRect;
    validClip_ = validRect;
}

Material* MaskableGraphic::GetModifiedMaterial(Material* baseMaterial) {
    return baseMaterial;
}

void MaskableGraphic::OnEnable() {
    Graphic::OnEnable();
}
void MaskableGraphic::OnDisable() {
    Graphic::OnDisable();
}
void MaskableGraphic::OnTransformParentChanged() {
    Graphic::OnTransformParentChanged();
}
void MaskableGraphic::OnCanvasHierarchyChanged() {
    Graphic::OnCanvasHierarchyChanged();
}

} // namespace engine
