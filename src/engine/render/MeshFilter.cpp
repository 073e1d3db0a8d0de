#include "engine/render/MeshFilter.h"

#include "engine/core/ObjectStore.h"

namespace engine {

Mesh* MeshFilter::mesh() {
    Mesh* current = mesh_.get();
    if (!current || instance_ == mesh_) {
        return current;
    }
    Mesh* copy = ObjectStore::Create<Mesh>(*current);
    copy->SetName(current->name() + " Instance");
    mesh_ = copy;
    instance_ = copy;
    return copy;
}

} // namespace engine
