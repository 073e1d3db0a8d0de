#pragma once
// A stored scene: its name and its root object trees ({"roots": [node, ...]}, see ObjectTree).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace engine {

class SceneAsset final : public Object {
    ZOR_OBJECT(SceneAsset, Object, "SceneAsset")
public:
    SceneAsset(nlohmann::json roots, std::vector<Ref<Object>> externals)
        : roots_(std::move(roots)), externals_(std::move(externals)) {}

    int rootCount() const { return static_cast<int>(roots_.size()); }
    // Builds every root at the scene root, in order (names as stored), as one: references of one
    // root may name objects of another (ObjectTree::BuildAll).
    std::vector<GameObject*> Load() const;

private:
    nlohmann::json roots_;
    std::vector<Ref<Object>> externals_;
};

} // namespace engine
