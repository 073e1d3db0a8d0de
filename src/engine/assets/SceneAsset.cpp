#include "engine/assets/SceneAsset.h"

#include "engine/assets/ObjectTree.h"

namespace engine {

std::vector<GameObject*> SceneAsset::Load() const {
    std::vector<GameObject*> out;
    for (const auto& root : roots_) {
        if (GameObject* go = ObjectTree::Build(root, nullptr, externals_)) {
            out.push_back(go);
        }
    }
    return out;
}

} // namespace engine
