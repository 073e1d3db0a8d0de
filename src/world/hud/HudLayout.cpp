#include "world/hud/HudLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <vector>

namespace Zor {

namespace {

struct Child {
    engine::Transform* transform;
    HudLayoutElement* element;
    float width() const { return element->bounds().size().x; }
    float height() const { return element->bounds().size().y; }
};

std::vector<Child> TakenChildren(const engine::Transform& parent) {
    std::vector<Child> out;
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (!child->gameObject()->activeSelf()) {
            continue;
        }
        if (auto* element = child->gameObject()->GetComponent<HudLayoutElement>()) {
            out.push_back({child, element});
        }
    }
    return out;
}

} // namespace

void HudLayout::SetLayoutType(LayoutType type) {
    _layoutType = type;
    _layoutDirty = true;
}

void HudLayout::SetSpace(float space) {
    _space = space;
    _layoutDirty = true;
}

void HudLayout::SetOffset(const engine::Vector2& offset) {
    _offset = offset;
    _layoutDirty = true;
}

void HudLayout::UpdateSelfLayout() {
    switch (_layoutType) {
    case LayoutType::Horizontal:
        LayoutHorizontal();
        break;
    case LayoutType::Vertical:
        LayoutVertical();
        break;
    }
}

void HudLayout::LayoutHorizontal() {
    const std::vector<Child> children = TakenChildren(*transform());
    float w = -_space;
    float h = 0.0f;
    for (const Child& c : children) {
        w += c.width() + _space;
        h = std::max(h, c.height());
    }
    _bounds.SetSize({w + _offset.x, h + _offset.y, 0.0f});
    float x = _offset.x - w * _pivot.x;
    for (const Child& c : children) {
        c.transform->SetLocalPosition(
            {x + c.width() * c.element->pivot().x, _offset.y + h * (0.5f - _pivot.y), 0.0f});
        x += c.width() + _space;
    }
}

void HudLayout::LayoutVertical() {
    const std::vector<Child> children = TakenChildren(*transform());
    float w = 0.0f;
    float h = -_space;
    for (const Child& c : children) {
        w = std::max(w, c.width());
        h += c.height() + _space;
    }
    _bounds.SetSize({w + _offset.x, h + _offset.y, 0.0f});
    float y = _offset.y - h * _pivot.y;
    for (const Child& c : children) {
        c.transform->SetLocalPosition(
            {_offset.x + w * (0.5f - _pivot.x), y + c.height() * c.element->pivot().y, 0.0f});
        y += c.height() + _space;
    }
}

} // namespace Zor
