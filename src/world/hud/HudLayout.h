#pragma once
// A row (Horizontal) or column (Vertical) of the HUD elements on the direct child objects, in
// child order, with `_space` between them and `_offset` added to the size. Only children that are
// active themselves and carry a HUD element take room. The row is placed by the layout's own pivot
// and each child by its pivot; in a column the first child is the lowest.
#include "engine/math/Vector2.h"
#include "world/hud/HudLayoutElement.h"

namespace Zor {

class HudLayout : public HudLayoutElement {
    ZOR_OBJECT(HudLayout, HudLayoutElement, "Zor.HudLayout")
public:
    enum class LayoutType : int { Horizontal = 0, Vertical = 1 };

    LayoutType layoutType() const { return _layoutType; }
    void SetLayoutType(LayoutType type);
    float space() const { return _space; }
    void SetSpace(float space);
    const engine::Vector2& offset() const { return _offset; }
    void SetOffset(const engine::Vector2& offset);

    void UpdateSelfLayout() override;

    LayoutType _layoutType = LayoutType::Horizontal;
    float _space = 0.0f;
    engine::Vector2 _offset{0.0f, 0.0f};

private:
    void LayoutHorizontal();
    void LayoutVertical();
};

} // namespace Zor
