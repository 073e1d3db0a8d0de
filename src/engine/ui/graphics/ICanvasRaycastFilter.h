#pragma once
// A component that can veto a hit on its object or below it (Graphic::Raycast walks the objects
// from the hit graphic up and asks every active, enabled filter on them).
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // `eventCamera` is null for overlay canvases.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace engine
