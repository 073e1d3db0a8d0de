#pragma once
// Where a ray met a collider: the point and surface normal (world space, the normal facing the
// ray's origin), the distance along the ray and the collider.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* transform() const;
};

} // namespace engine
