#pragma once
// Object trees as data: the form object templates, scenes and copies of live objects share.
//
//   {"name": "Panel", "active": true, "layer": 5, "tag": "Untagged", "id": 1,
//    "position": [0, 0, 0], "rotation": [0, 0, 0, 1], "scale": [1, 1, 1],
//    "components": [{"type": "SpriteRenderer", "id": 2, "enabled": true,
//                    "fields": {"color": [1, 1, 1, 1], "sprite": {"ext": 0}}}],
//    "children": [ ...nodes... ]}
//
// Every key is optional. The object's transform may appear among the components as {"type":
// "Transform", "id": n} (an id for references) or as a "RectTransform" with its fields, which
// replaces the plain one; Write lists it first. "id" numbers objects and components for
// references inside the tree ({"ref": id}); {"ext": i} names the i-th object of the externals
// list that comes with the tree. Component types are created through TypeRegistry and their
// fields set through SerializedFields; an unknown type is skipped with a warning, so is a field
// the type does not declare. Fields are set before any Awake, and every reference inside the tree
// resolves, whatever the order of the nodes.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class ObjectTree {
public:
    // Builds the tree under `parent` (null: at the scene root) keeping the node's local
    // placement. Null, with `error` set and nothing left behind, when the data is malformed.
    static GameObject* Build(const nlohmann::json& node, Transform* parent,
                             const std::vector<Ref<Object>>& externals, std::string* error = nullptr);
    // Several trees built as one (the roots of a scene): references may name objects of any of
    // them, and every field of every tree is set before the first one is activated, the trees in
    // order. A malformed tree is left out with a warning.
    static std::vector<GameObject*> BuildAll(const nlohmann::json& nodes, Transform* parent,
                                             const std::vector<Ref<Object>>& externals);
    // The data of a live tree; objects outside it that its fields name are appended to
    // `externals` and written as {"ext": i}.
    static nlohmann::json Write(const GameObject& root, std::vector<Ref<Object>>& externals);

    // Checks the shape of a node without building anything (bundle readers reject bad data early).
    static bool Validate(const nlohmann::json& node, std::string* error = nullptr);
};

// A deep copy of a live object with its children and components, under `parent` keeping the
// original's local placement; the copy's root is named "<name>(Clone)". References between
// objects of the copied tree point into the copy; references to other objects stay.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

} // namespace engine
