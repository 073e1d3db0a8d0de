#include "engine/assets/SceneAsset.h"

#include "engine/assets/ObjectTree.h"

namespace engine {

std::vector<GameObject*> SceneAsset::Load() const {
    return ObjectTree::BuildAll(roots_, nullptr, externals_);
}

} // namespace engine
