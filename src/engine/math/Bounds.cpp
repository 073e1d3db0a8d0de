#include "engine/math/Bounds.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: the ray is inside the box between the latest entry and the earliest exit.
    const Vector3 lo = min(), hi = max();
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin()[axis];
        const float d = ray.direction()[axis];
        if (d == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::fmax(enter, t0);
        exit = std::fmin(exit, t1);
        if (enter > exit) {
            return false;
        }
    }
    if (exit < 0.0f) {
        return false;
    }
    distance = enter;
    return true;
}

} // namespace engine
