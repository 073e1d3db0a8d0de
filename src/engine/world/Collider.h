#pragma once
// A shape that ray casts can hit (Physics). The shape is given in the object's local space and
// follows its transform: boxes and meshes through the whole local-to-world matrix (so a box under
// a non-uniform scale stays a box), spheres and capsules with their radius scaled by the largest
// scale of the axes across them.
//
// A collider takes part while it is enabled and its object is active in the hierarchy and not
// pending destruction. A ray that starts inside a sphere, capsule or box does not hit that shape;
// mesh triangles are hit from either side.
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/world/RaycastHit.h"

#include <cstddef>
#include <vector>

namespace engine {

class Collider : public Component {
    ZOR_OBJECT(Collider, Component, "Collider")
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled, on an active object, not pending destruction.
    bool takesPart() const;

    // This collider alone: true, with the hit, when the ray meets it within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // Every collider that exists, in no particular order (engine-internal: Physics walks it).
    static const std::vector<Collider*>& All();

protected:
    Collider();
    // The shape's own test in world space; `toWorld` is the object's local-to-world matrix.
    virtual bool Cast(const Ray& ray, const Matrix4x4& toWorld, float maxDistance, RaycastHit& hit) const = 0;
    // A sphere around the shape in local space, which lets a cast skip the shape's own test when the
    // ray passes clear of it; false when the shape knows none.
    virtual bool LocalBounds(Vector3& /*center*/, float& /*radius*/) const { return false; }

private:
    friend class Physics;
    // Raycast with the object's local-to-world matrix at hand (the caller checked takesPart).
    bool CastPlaced(const Ray& ray, const Matrix4x4& toWorld, float maxDistance, RaycastHit& hit) const;

    bool enabled_ = true;
    std::size_t slot_ = 0; // position in All()
};

} // namespace engine
