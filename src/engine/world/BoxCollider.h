#pragma once
// A box: `center` and `size` in the object's local space.
#include "engine/world/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ZOR_OBJECT(BoxCollider, Collider, "BoxCollider")
public:
    Vector3 center = Vector3::zero;
    Vector3 size = Vector3::one;

protected:
    bool Cast(const Ray& ray, const Matrix4x4& toWorld, float maxDistance, RaycastHit& hit) const override;
    bool LocalBounds(Vector3& c, float& r) const override {
        c = center;
        r = size.magnitude() * 0.5f;
        return true;
    }
};

} // namespace engine
