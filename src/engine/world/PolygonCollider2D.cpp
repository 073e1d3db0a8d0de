#include "engine/world/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <cstddef>

namespace engine {

namespace {

bool OnSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (std::fabs(cross) > 1e-5f) {
        return false;
    }
    return p.x >= std::fmin(a.x, b.x) - 1e-5f && p.x <= std::fmax(a.x, b.x) + 1e-5f &&
           p.y >= std::fmin(a.y, b.y) - 1e-5f && p.y <= std::fmax(a.y, b.y) + 1e-5f;
}

} // namespace

bool PolygonCollider2D::OverlapPoint(const Vector2& worldPoint) const {
    const GameObject* go = gameObject();
    if (!enabled_ || !go || !go->activeInHierarchy() || points.size() < 3) {
        return false;
    }
    const Transform* t = transform();
    const Vector3 local = t->InverseTransformPoint({worldPoint.x, worldPoint.y, t->position().z});
    const Vector2 p{local.x - offset.x, local.y - offset.y};
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2& a = points[i];
        const Vector2& b = points[j];
        if (OnSegment(p, a, b)) {
            return true;
        }
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace engine
