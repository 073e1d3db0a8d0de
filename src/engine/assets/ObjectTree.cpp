#include "engine/assets/ObjectTree.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <map>
#include <stdexcept>

namespace engine {

using nlohmann::json;

namespace {

constexpr int kMaxDepth = 200;

struct BuildRefs : SerializedRefs {
    std::map<long long, Object*> local;
    const std::vector<Ref<Object>>* externals = nullptr;
    Object* Resolve(const json& value) override {
        if (!value.is_object()) {
            return nullptr;
        }
        if (auto r = value.find("ref"); r != value.end() && r->is_number_integer()) {
            auto it = local.find(r->get<long long>());
            return it == local.end() ? nullptr : it->second;
        }
        if (auto e = value.find("ext"); e != value.end() && e->is_number_unsigned()) {
            auto i = e->get<std::size_t>();
            return i < externals->size() ? (*externals)[i].get() : nullptr;
        }
        return nullptr;
    }
    json Write(Object*) override { return nullptr; }
};

struct PendingFields {
    Component* component;
    const json* fields;
};

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::invalid_argument(what);
    }
}

void CheckNode(const json& node, int depth) {
    Check(depth < kMaxDepth, "object tree too deep");
    Check(node.is_object(), "a node is not an object");
    auto optional = [&](const char* key, auto test, const char* what) {
        if (auto it = node.find(key); it != node.end()) {
            Check(test(*it), what);
        }
    };
    optional(
        "name", [](const json& j) { return j.is_string(); }, "\"name\" is not a string");
    optional(
        "tag", [](const json& j) { return j.is_string(); }, "\"tag\" is not a string");
    optional(
        "active", [](const json& j) { return j.is_boolean(); }, "\"active\" is not a boolean");
    optional(
        "layer", [](const json& j) { return j.is_number_integer(); }, "\"layer\" is not an integer");
    optional(
        "id", [](const json& j) { return j.is_number_integer(); }, "\"id\" is not an integer");
    for (const char* key : {"position", "rotation", "scale"}) {
        optional(
            key, [](const json& j) { return j.is_array(); }, "a placement is not an array");
    }
    if (auto it = node.find("components"); it != node.end()) {
        Check(it->is_array(), "\"components\" is not an array");
        for (const auto& c : *it) {
            Check(c.is_object() && c.contains("type") && c["type"].is_string(), "a component has no type");
            if (auto f = c.find("fields"); f != c.end()) {
                Check(f->is_object(), "\"fields\" is not an object");
            }
            if (auto e = c.find("enabled"); e != c.end()) {
                Check(e->is_boolean(), "\"enabled\" is not a boolean");
            }
            if (auto i = c.find("id"); i != c.end()) {
                Check(i->is_number_integer(), "\"id\" is not an integer");
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        Check(it->is_array(), "\"children\" is not an array");
        for (const auto& child : *it) {
            CheckNode(child, depth + 1);
        }
    }
}

GameObject* CreateNode(const json& node, Transform* parent, BuildRefs& refs,
                       std::vector<PendingFields>& pending) {
    GameObject* go = GameObject::Create(node.value("name", std::string("GameObject")));
    go->SetActive(false); // no Awake before every field is set
    if (parent) {
        go->transform()->SetParent(parent, false);
    }
    go->SetLayer(node.value("layer", 0));
    go->SetTag(node.value("tag", std::string("Untagged")));
    Transform* t = go->transform();
    SerializedRefs& r = refs;
    if (auto p = node.find("position"); p != node.end()) {
        t->SetLocalPosition(detail::FromJson<Vector3>(*p, r));
    }
    if (auto q = node.find("rotation"); q != node.end()) {
        t->SetLocalRotation(detail::FromJson<Quaternion>(*q, r));
    }
    if (auto s = node.find("scale"); s != node.end()) {
        t->SetLocalScale(detail::FromJson<Vector3>(*s, r));
    }
    if (auto id = node.find("id"); id != node.end()) {
        refs.local[id->get<long long>()] = go;
    }
    if (auto comps = node.find("components"); comps != node.end()) {
        for (const auto& c : *comps) {
            const std::string type = c["type"].get<std::string>();
            Component* component = nullptr;
            if (type == "Transform") {
                component = t;
            } else if (auto made = TypeRegistry::Create(type)) {
                component = go->AddComponent(std::move(made));
                t = go->transform(); // a RectTransform takes the Transform's place
            } else {
                Log::Warning("ObjectTree: Unknown component type {0} on {1}", type, go->name());
                continue;
            }
            if (!component) {
                continue; // refused (a second transform), already logged
            }
            if (auto id = c.find("id"); id != c.end()) {
                refs.local[id->get<long long>()] = component;
            }
            if (auto* b = Cast<Behaviour>(component); b && c.contains("enabled")) {
                b->SetEnabled(c["enabled"].get<bool>());
            }
            if (auto f = c.find("fields"); f != c.end()) {
                pending.push_back({component, &*f});
            }
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        for (const auto& child : *children) {
            GameObject* kid = CreateNode(child, t, refs, pending);
            kid->SetActive(child.value("active", true));
        }
    }
    return go;
}

void ApplyFields(const PendingFields& p, SerializedRefs& refs) {
    const auto fields = SerializedFields::FieldsOf(p.component->Type());
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        const SerializedFields::Field* field = nullptr;
        for (const auto* f : fields) {
            if (f->stored() && f->name == it.key()) {
                field = f;
                break;
            }
        }
        if (!field) {
            Log::Warning("ObjectTree: {0} has no serialised field {1}", p.component->Type().fullName,
                         it.key());
            continue;
        }
        try {
            field->read(*p.component, it.value(), refs);
        } catch (const json::exception&) {
            Log::Warning("ObjectTree: invalid value for {0}.{1}", p.component->Type().fullName, it.key());
        }
    }
}

struct WriteRefs : SerializedRefs {
    std::map<const Object*, long long> ids;
    std::vector<Ref<Object>>* externals = nullptr;
    Object* Resolve(const json&) override { return nullptr; }
    json Write(Object* object) override {
        if (!object) {
            return nullptr;
        }
        if (auto it = ids.find(object); it != ids.end()) {
            return json{{"ref", it->second}};
        }
        for (std::size_t i = 0; i < externals->size(); ++i) {
            if ((*externals)[i].get() == object) {
                return json{{"ext", i}};
            }
        }
        externals->push_back(Ref<Object>(object));
        return json{{"ext", externals->size() - 1}};
    }
};

void NumberTree(const GameObject& go, WriteRefs& refs) {
    refs.ids[&go] = static_cast<long long>(refs.ids.size()) + 1;
    for (const auto& c : go.components()) {
        refs.ids[c.get()] = static_cast<long long>(refs.ids.size()) + 1;
    }
    for (int i = 0; i < go.transform()->childCount(); ++i) {
        NumberTree(*go.transform()->GetChild(i)->gameObject(), refs);
    }
}

json WriteNode(const GameObject& go, WriteRefs& refs) {
    const Transform* t = go.transform();
    json node{{"name", go.name()},
              {"active", go.activeSelf()},
              {"layer", go.layer()},
              {"tag", go.tag()},
              {"id", refs.ids[&go]},
              {"position", detail::ToJson(t->localPosition(), refs)},
              {"rotation", detail::ToJson(t->localRotation(), refs)},
              {"scale", detail::ToJson(t->localScale(), refs)}};
    json comps = json::array();
    for (const auto& c : go.components()) {
        if (c->destroyPending()) {
            continue;
        }
        json fields = json::object();
        for (const auto* f : SerializedFields::FieldsOf(c->Type())) {
            if (f->stored()) {
                fields[f->name] = f->write(*c, refs);
            }
        }
        json comp{{"type", std::string(c->Type().fullName)}, {"id", refs.ids[c.get()]}, {"fields", fields}};
        if (auto* b = Cast<Behaviour>(c.get())) {
            comp["enabled"] = b->enabled();
        }
        comps.push_back(std::move(comp));
    }
    node["components"] = std::move(comps);
    json children = json::array();
    for (int i = 0; i < t->childCount(); ++i) {
        children.push_back(WriteNode(*t->GetChild(i)->gameObject(), refs));
    }
    node["children"] = std::move(children);
    return node;
}

} // namespace

bool ObjectTree::Validate(const json& node, std::string* error) {
    try {
        CheckNode(node, 0);
        return true;
    } catch (const std::exception& e) {
        if (error) {
            *error = e.what();
        }
        return false;
    }
}

namespace {

// Builds the (valid) trees as one: every object exists and every field is set, references
// resolving across the trees, before the first one is activated.
std::vector<GameObject*> BuildTrees(const std::vector<const json*>& nodes, Transform* parent,
                                    const std::vector<Ref<Object>>& externals) {
    BuildRefs refs;
    refs.externals = &externals;
    std::vector<PendingFields> pending;
    std::vector<Ref<GameObject>> roots;
    for (const json* node : nodes) {
        roots.emplace_back(CreateNode(*node, nullptr, refs, pending));
    }
    for (const auto& p : pending) {
        ApplyFields(p, refs);
    }
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        GameObject* root = roots[i].get();
        if (!root) {
            continue; // destroyed by the Awake of an earlier tree
        }
        if (parent) {
            root->transform()->SetParent(parent, false);
        }
        root->SetActive(nodes[i]->value("active", true));
        out.push_back(root);
    }
    return out;
}

} // namespace

GameObject* ObjectTree::Build(const json& node, Transform* parent, const std::vector<Ref<Object>>& externals,
                              std::string* error) {
    if (!Validate(node, error)) {
        return nullptr;
    }
    const auto built = BuildTrees({&node}, parent, externals);
    return built.empty() ? nullptr : built.front();
}

std::vector<GameObject*> ObjectTree::BuildAll(const json& nodes, Transform* parent,
                                              const std::vector<Ref<Object>>& externals) {
    std::vector<const json*> valid;
    if (nodes.is_array()) {
        for (const json& node : nodes) {
            std::string error;
            if (Validate(node, &error)) {
                valid.push_back(&node);
            } else {
                Log::Warning("ObjectTree: a malformed tree is left out: {0}", error);
            }
        }
    }
    return BuildTrees(valid, parent, externals);
}

json ObjectTree::Write(const GameObject& root, std::vector<Ref<Object>>& externals) {
    WriteRefs refs;
    refs.externals = &externals;
    NumberTree(root, refs);
    return WriteNode(root, refs);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        return nullptr;
    }
    std::vector<Ref<Object>> externals;
    json data = ObjectTree::Write(*original, externals);
    data["name"] = original->name() + "(Clone)";
    return ObjectTree::Build(data, parent, externals);
}

} // namespace engine
