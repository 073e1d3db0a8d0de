#pragma once
// A sphere: `center` in the object's local space, `radius` times the largest absolute world scale.
#include "engine/world/Collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

class SphereCollider : public Collider {
    ZOR_OBJECT(SphereCollider, Collider, "SphereCollider")
public:
    Vector3 center = Vector3::zero;
    float radius = 0.5f;

protected:
    bool Cast(const Ray& ray, const Matrix4x4& toWorld, float maxDistance, RaycastHit& hit) const override;
    bool LocalBounds(Vector3& c, float& r) const override {
        c = center;
        r = std::abs(radius);
        return true;
    }
};

} // namespace engine
