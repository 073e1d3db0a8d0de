#pragma once
// The base of every world HUD element: a pivot, the element's rectangle (bounds) in its local
// units and two dirty flags, rebuilt late in every frame: a graphics-dirty element redraws and
// then marks its layout dirty; a layout-dirty element redoes its own layout and marks the HUD
// elements of its parent object layout-dirty. A parent that has already run this frame redoes its
// layout in the next frame. Setters never rebuild at once.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace Zor {

class HudLayoutElement : public engine::Behaviour {
    ZOR_OBJECT(HudLayoutElement, engine::Behaviour, "Zor.HudLayoutElement")
public:
    const engine::Vector2& pivot() const { return _pivot; }
    void SetPivot(const engine::Vector2& pivot);
    const engine::Bounds& bounds() const { return _bounds; }
    bool graphicsDirty() const { return _graphicsDirty; }
    void SetGraphicsDirty(bool dirty) { _graphicsDirty = dirty; }
    bool layoutDirty() const { return _layoutDirty; }
    void SetLayoutDirty(bool dirty) { _layoutDirty = dirty; }

    virtual void UpdateGraphics() {}
    virtual void UpdateSelfLayout() {}
    virtual void UpdateParentLayout();

    void UpdateGraphicsDirty();
    void UpdateLayoutDirty();

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Vector2 _pivot{0.5f, 0.5f};
    engine::Bounds _bounds;
    bool _graphicsDirty = true;
    bool _layoutDirty = true;
};

} // namespace Zor
