#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/ObjectTree.h"

namespace engine {

GameObject* Instantiate(const ObjectTemplate* original, Transform* parent) {
    if (!original) {
        return nullptr;
    }
    nlohmann::json data = original->tree();
    data["name"] = original->name() + "(Clone)";
    return ObjectTree::Build(data, parent, original->externals());
}

} // namespace engine
