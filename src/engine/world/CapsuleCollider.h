#pragma once
// A capsule along a local axis (`direction` 0 x, 1 y, 2 z): `height` from end to end including the
// two half-spheres, `radius` times the larger absolute world scale of the other two axes, around
// `center` in the object's local space. A height below twice the radius is a sphere.
#include "engine/world/Collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

class CapsuleCollider : public Collider {
    ZOR_OBJECT(CapsuleCollider, Collider, "CapsuleCollider")
public:
    Vector3 center = Vector3::zero;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

protected:
    bool Cast(const Ray& ray, const Matrix4x4& toWorld, float maxDistance, RaycastHit& hit) const override;
    bool LocalBounds(Vector3& c, float& r) const override {
        c = center;
        r = std::max(std::abs(radius), std::abs(height) * 0.5f);
        return true;
    }
};

} // namespace engine
