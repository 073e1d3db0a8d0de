#pragma once
// The triangles of a mesh (`sharedMesh`, in the object's local space), hit from either side.
// Without a mesh it hits nothing.
#include "engine/render/Mesh.h"
#include "engine/world/Collider.h"

namespace engine {

class MeshCollider : public Collider {
    ZOR_OBJECT(MeshCollider, Collider, "MeshCollider")
public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }

protected:
    bool Cast(const Ray& ray, const Matrix4x4& toWorld, float maxDistance, RaycastHit& hit) const override;

private:
    Ref<Mesh> mesh_;
};

} // namespace engine
