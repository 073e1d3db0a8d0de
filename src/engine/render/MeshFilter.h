#pragma once
// The mesh a MeshRenderer draws. `sharedMesh` is the assigned mesh; `mesh()` first gives this
// filter its own copy in place of the shared one, once, and then returns it.
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
    ZOR_OBJECT(MeshFilter, Component, "MeshFilter")
public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }
    Mesh* mesh();
    void SetMesh(Mesh* mesh) { mesh_ = mesh; }

private:
    Ref<Mesh> mesh_;
    Ref<Mesh> instance_;
};

} // namespace engine
