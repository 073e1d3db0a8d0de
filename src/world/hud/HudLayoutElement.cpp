#include "world/hud/HudLayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zor {

void HudLayoutElement::SetPivot(const engine::Vector2& pivot) {
    _pivot = pivot;
    _graphicsDirty = true;
    _layoutDirty = true;
}

void HudLayoutElement::UpdateParentLayout() {
    engine::Transform* parent = transform()->parent();
    if (!parent) {
        return;
    }
    for (HudLayoutElement* element : parent->gameObject()->GetComponents<HudLayoutElement>()) {
        element->_layoutDirty = true;
    }
}

void HudLayoutElement::UpdateGraphicsDirty() {
    if (_graphicsDirty) {
        UpdateGraphics();
        _graphicsDirty = false;
        _layoutDirty = true;
    }
}

void HudLayoutElement::UpdateLayoutDirty() {
    if (_layoutDirty) {
        UpdateSelfLayout();
        UpdateParentLayout();
        _layoutDirty = false;
    }
}

void HudLayoutElement::LateUpdate() {
    UpdateGraphicsDirty();
    UpdateLayoutDirty();
}

void HudLayoutElement::OnEnable() {
    _graphicsDirty = true;
    _layoutDirty = true;
}

void HudLayoutElement::OnDisable() {
    UpdateParentLayout();
}

} // namespace Zor
