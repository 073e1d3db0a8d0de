#pragma once
// Draws a mesh deformed by a skeleton: the bone transforms in the mesh's bone order, and the
// root bone.
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
    ZOR_OBJECT(SkinnedMeshRenderer, Renderer, "SkinnedMeshRenderer")
public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }

    // A destroyed bone reads as null in its place.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones) { bones_.assign(bones.begin(), bones.end()); }
    Transform* rootBone() const { return rootBone_.get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }

private:
    Ref<Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
};

} // namespace engine
