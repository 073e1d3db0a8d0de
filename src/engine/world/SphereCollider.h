#pragma once
// A sphere: `center` in the object's local space, `radius` times the largest absolute world scale.
#include "engine/world/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ZOR_OBJECT(SphereCollider, Collider, "SphereCollider")
public:
    Vector3 center = Vector3::zero;
    float radius = 0.5f;

protected:
    bool Cast(const Ray& ray, const Matrix4x4& toWorld, float maxDistance, RaycastHit& hit) const override;
};

} // namespace engine
