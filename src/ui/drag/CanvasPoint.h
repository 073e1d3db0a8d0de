#pragma once
// The canvas point of a drag control: the event's screen position in the local coordinates of the
// nearest canvas's rectangle on the object or above it (found once, then kept), through the camera
// of the event's press; (0, 0) when there is no canvas or the conversion fails.
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/PointerEventData.h"

namespace Zor {

class CanvasPoint {
public:
    engine::Vector2 Of(const engine::Component& self, const engine::PointerEventData& e);
    // The canvas (looked up on first use).
    engine::Canvas* canvas(const engine::Component& self);

private:
    engine::Ref<engine::Canvas> _canvas;
    bool _lookedUp = false;
};

} // namespace Zor
