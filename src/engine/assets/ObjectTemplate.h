#pragma once
// An object template: a stored object tree (see ObjectTree) with the outside objects its fields
// name (assets, resolved when the template was loaded). Instantiate builds a live copy.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace engine {

class ObjectTemplate final : public Object {
    ZOR_OBJECT(ObjectTemplate, Object, "ObjectTemplate")
public:
    ObjectTemplate(nlohmann::json tree, std::vector<Ref<Object>> externals)
        : tree_(std::move(tree)), externals_(std::move(externals)) {}

    const nlohmann::json& tree() const { return tree_; }
    const std::vector<Ref<Object>>& externals() const { return externals_; }
    bool activeSelf() const { return tree_.value("active", true); }

private:
    nlohmann::json tree_;
    std::vector<Ref<Object>> externals_;
};

// A new instance of the template under `parent` (null: at the scene root) with the template's
// local placement and active flag, named "<name>(Clone)"; null when the template is null.
GameObject* Instantiate(const ObjectTemplate* original, Transform* parent = nullptr);

} // namespace engine
