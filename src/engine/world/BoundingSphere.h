#pragma once
// A sphere a culling group watches: centre and radius, four floats.
#include "engine/math/Vector3.h"

namespace engine {

struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;

    constexpr BoundingSphere() = default;
    constexpr BoundingSphere(const Vector3& position_, float radius_)
        : position(position_), radius(radius_) {}
};

static_assert(sizeof(BoundingSphere) == 4 * sizeof(float));

} // namespace engine
