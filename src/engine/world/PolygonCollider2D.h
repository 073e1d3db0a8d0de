#pragma once
// A 2D polygon in the object's local x-y plane (points plus offset), for point tests: OverlapPoint
// takes a world point into the object's local space (at the object's own depth) and tells whether
// it lies inside the polygon (even-odd rule; a point on an edge counts as inside). It takes part
// while enabled on an active object; it is not a ray-cast shape of Physics.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class PolygonCollider2D final : public Component {
    ZOR_OBJECT(PolygonCollider2D, Component, "PolygonCollider2D")
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    bool OverlapPoint(const Vector2& worldPoint) const;

    std::vector<Vector2> points;
    Vector2 offset{0, 0};

private:
    bool enabled_ = true;
};

} // namespace engine
