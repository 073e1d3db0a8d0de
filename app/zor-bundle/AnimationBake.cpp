#include "AnimationBake.h"

#include "BundleTool.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace zorbundle {

using nlohmann::json;

namespace {

constexpr const char* kSetters[] = {"Default",   "Material",  "SceneObject",
                                    "Component", "Transform", "ParticleSystem"};

// The kinds a baked binding evaluates, their numbers and their channel names.
struct KindInfo {
    const char* name;
    int number;
    std::vector<const char*> channels;
};
const std::vector<KindInfo>& Kinds() {
    static const std::vector<KindInfo> kinds = {
        {"Boolean", 1, {"value"}},
        {"Float", 2, {"value"}},
        {"Color", 4, {"r", "g", "b", "a"}},
        {"Vector2", 8, {"x", "y"}},
        {"Vector3", 9, {"x", "y", "z"}},
        {"Vector4", 10, {"x", "y", "z", "w"}},
        {"Quaternion", 17, {"x", "y", "z", "w"}},
    };
    return kinds;
}

bool IsAnimation(const json& component) {
    const std::string type = component.value("type", std::string());
    return type == "FastAnimation.FastAnimation" || type == "FastAnimation";
}

// Every node of the tree and the largest id it uses.
void Walk(json& node, const std::function<void(json&)>& visit) {
    visit(node);
    if (auto c = node.find("children"); c != node.end() && c->is_array()) {
        for (auto& child : *c) {
            Walk(child, visit);
        }
    }
}

long long MaxId(json& tree) {
    long long max = 0;
    Walk(tree, [&](json& node) {
        max = std::max(max, node.value("id", 0LL));
        for (const auto& c : node.value("components", json::array())) {
            max = std::max(max, c.value("id", 0LL));
        }
    });
    return max;
}

std::set<long long> Ids(json& tree) {
    std::set<long long> ids;
    Walk(tree, [&](json& node) {
        if (node.contains("id")) {
            ids.insert(node["id"].get<long long>());
        }
        for (const auto& c : node.value("components", json::array())) {
            if (c.contains("id")) {
                ids.insert(c["id"].get<long long>());
            }
        }
    });
    return ids;
}

std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

class Baker {
public:
    Baker(json& tree, std::string what) : tree_(tree), what_(std::move(what)), nextId_(MaxId(tree) + 1) {}

    bool BakeAll() {
        // Found first: baking adds entries to components arrays.
        std::vector<std::pair<json*, std::size_t>> found;
        Walk(tree_, [&](json& node) {
            if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
                for (std::size_t i = 0; i < comps->size(); ++i) {
                    if (IsAnimation((*comps)[i]) && (*comps)[i].contains("bake")) {
                        found.emplace_back(&node, i);
                    }
                }
            }
        });
        for (const auto& [node, index] : found) {
            Bake(*node, index);
        }
        return !found.empty();
    }

private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw BuildError(what_ + ": FastAnimation: " + why);
    }

    long long IdOf(json& holder) {
        if (!holder.contains("id")) {
            holder["id"] = nextId_++;
        }
        return holder["id"].get<long long>();
    }

    json* Child(json& from, const std::string& path, const std::string& track) {
        json* node = &from;
        std::stringstream parts(path);
        std::string name;
        while (std::getline(parts, name, '/')) {
            if (name.empty()) {
                continue;
            }
            json* next = nullptr;
            if (auto children = node->find("children"); children != node->end() && children->is_array()) {
                for (auto& child : *children) {
                    if (child.value("name", std::string("GameObject")) == name) {
                        next = &child;
                        break;
                    }
                }
            }
            if (!next) {
                Fail(track + ": no object \"" + path + "\" under the animation's object");
            }
            node = next;
        }
        return node;
    }

    json& Components(json& node) {
        if (!node.contains("components")) {
            node["components"] = json::array();
        }
        return node["components"];
    }

    // The transform's entry of a node, added (last, so entries keep their places) when it has none.
    json& TransformEntry(json& node) {
        json& comps = Components(node);
        for (auto& c : comps) {
            const std::string type = c.value("type", std::string());
            if (type == "Transform" || type == "RectTransform") {
                return c;
            }
        }
        comps.push_back(json{{"type", "Transform"}});
        return comps.back();
    }

    json& ComponentEntry(json& node, const std::string& type, const std::string& track) {
        for (auto& c : Components(node)) {
            if (c.value("type", std::string()) == type) {
                return c;
            }
        }
        Fail(track + ": the object has no component \"" + type + "\"");
    }

    // One curve's keys with the tangents of their mode.
    json Curve(const json& given, const std::string& defaultTangents, const std::string& where) {
        const json* keys = &given;
        std::string tangents = defaultTangents;
        if (given.is_object()) {
            if (!given.contains("keys")) {
                Fail(where + ": a curve needs \"keys\"");
            }
            keys = &given["keys"];
            tangents = given.value("tangents", defaultTangents);
        }
        if (!keys->is_array() || keys->empty()) {
            Fail(where + ": a curve needs at least one key");
        }
        struct Key {
            float t, v, in, out;
            bool given;
        };
        std::vector<Key> k;
        for (const auto& key : *keys) {
            if (!key.is_array() || (key.size() != 2 && key.size() != 4) || !key[0].is_number() ||
                !key[1].is_number()) {
                Fail(where + ": a key is [time, value] or [time, value, inTangent, outTangent]");
            }
            Key next{key[0].get<float>(), key[1].get<float>(), 0, 0, key.size() == 4};
            if (next.given) {
                next.in = key[2].is_number() ? key[2].get<float>() : Tangent(key[2], where);
                next.out = key[3].is_number() ? key[3].get<float>() : Tangent(key[3], where);
            }
            if (!k.empty() && next.t <= k.back().t) {
                Fail(where + ": key times must rise");
            }
            k.push_back(next);
        }
        auto slope = [&](std::size_t a, std::size_t b) {
            return (k[b].v - k[a].v) / (k[b].t - k[a].t);
        };
        const float inf = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < k.size(); ++i) {
            if (k[i].given) {
                continue;
            }
            const bool first = i == 0;
            const bool last = i + 1 == k.size();
            if (tangents == "linear") {
                k[i].in = first ? 0 : slope(i - 1, i);
                k[i].out = last ? 0 : slope(i, i + 1);
            } else if (tangents == "smooth") {
                k[i].in = k[i].out = first || last ? 0 : slope(i - 1, i + 1);
            } else if (tangents == "constant") {
                k[i].in = k[i].out = inf;
            } else {
                Fail(where + ": tangents are \"linear\", \"smooth\" or \"constant\", not \"" + tangents +
                     "\"");
            }
        }
        json out = json::array();
        auto stored = [](float t) -> json {
            if (std::isinf(t)) {
                return t > 0 ? "inf" : "-inf";
            }
            return t;
        };
        for (const auto& key : k) {
            out.push_back({key.t, key.v, stored(key.in), stored(key.out)});
        }
        return out;
    }

    float Tangent(const json& j, const std::string& where) {
        if (j == "inf") {
            return std::numeric_limits<float>::infinity();
        }
        if (j == "-inf") {
            return -std::numeric_limits<float>::infinity();
        }
        Fail(where + ": a tangent is a number, \"inf\" or \"-inf\"");
    }

    int Pool(json curve) {
        for (std::size_t i = 0; i < pool_.size(); ++i) {
            if (pool_[i] == curve) {
                return static_cast<int>(i);
            }
        }
        pool_.push_back(std::move(curve));
        return static_cast<int>(pool_.size()) - 1;
    }

    void Bake(json& owner, std::size_t componentIndex) {
        const json bake = owner["components"][componentIndex]["bake"];
        if (!bake.is_object() || !bake.contains("tracks") || !bake["tracks"].is_array()) {
            Fail("\"bake\" needs a \"tracks\" array");
        }
        pool_.clear();
        json groups = json::array();
        std::map<const json*, std::size_t> groupOf; // node -> transform group
        int index = 0;
        for (const auto& track : bake["tracks"]) {
            const std::string where = "track " + std::to_string(index++);
            if (!track.is_object()) {
                Fail(where + " is not an object");
            }
            const std::string setter = track.value("setter", std::string());
            const auto* setterIt = std::find(std::begin(kSetters), std::end(kSetters), setter);
            if (setterIt == std::end(kSetters)) {
                Fail(where + ": \"setter\" is one of Default, Material, SceneObject, Component, Transform, "
                             "ParticleSystem");
            }
            const int setterType = static_cast<int>(setterIt - std::begin(kSetters));
            const std::string property = track.value("property", std::string());
            if (property.empty()) {
                Fail(where + " needs a \"property\"");
            }
            const std::string kindName = track.value("kind", std::string());
            auto kind = std::find_if(Kinds().begin(), Kinds().end(),
                                     [&](const KindInfo& k) { return kindName == k.name; });
            if (kind == Kinds().end()) {
                Fail(where +
                     ": \"kind\" is one of Boolean, Float, Color, Vector2, Vector3, Vector4, Quaternion");
            }
            json& node = *Child(owner, track.value("object", std::string()), where);

            // The target and the label of the binding key.
            long long target = 0;
            std::string label;
            if (setter == "SceneObject") {
                target = IdOf(node);
                label = "GameObject";
            } else if (setter == "Transform") {
                target = IdOf(TransformEntry(node));
                label = "Transform";
            } else {
                label = track.value("component", std::string());
                if (label.empty()) {
                    Fail(where + ": a " + setter + " track names its \"component\"");
                }
                target = IdOf(ComponentEntry(node, label, where));
            }
            const long long transform = IdOf(TransformEntry(node));

            // The curves, one per channel.
            const json curves = track.value("curves", json::object());
            if (!curves.is_object() || curves.empty()) {
                Fail(where + " needs \"curves\" by channel");
            }
            std::vector<int> indexes(kind->channels.size(), -1);
            int mask = 0;
            float length = 0;
            const std::string tangents = track.value("tangents", std::string("linear"));
            for (auto it = curves.begin(); it != curves.end(); ++it) {
                auto channel = std::find(kind->channels.begin(), kind->channels.end(), it.key());
                if (channel == kind->channels.end()) {
                    Fail(where + ": " + kindName + " has no channel \"" + it.key() + "\"");
                }
                const std::size_t c = static_cast<std::size_t>(channel - kind->channels.begin());
                json keys = Curve(it.value(), tangents, where + " channel " + it.key());
                length = std::max(length, keys.back()[0].get<float>());
                indexes[c] = Pool(std::move(keys));
                mask |= 1 << c;
            }
            const float animLength = track.value("length", length);
            float cycleOffset = -1;
            if (auto loop = track.find("loop"); loop != track.end()) {
                if (loop->is_boolean()) {
                    cycleOffset = loop->get<bool>() ? 0.0f : -1.0f;
                } else if (loop->is_number() && loop->get<float>() >= 0 && loop->get<float>() < animLength) {
                    cycleOffset = loop->get<float>();
                } else {
                    Fail(where + ": \"loop\" is true, false or a time before the end (" + Number(animLength) +
                         ")");
                }
            }
            json paths = json::array();
            std::stringstream parts(property);
            for (std::string segment; std::getline(parts, segment, '.');) {
                paths.push_back(segment);
            }
            const json binding{{"bindingKey", track.value("bindingKey", label + "/" + property)},
                               {"propertyPaths", paths},
                               {"curveIndexes", indexes},
                               {"animLength", animLength},
                               {"cycleOffset", cycleOffset},
                               {"validLength", track.value("validLength", animLength)},
                               {"curvesMask", mask},
                               {"propertyType", kind->number}};

            // Grouped by transform, then target, then setter, in the order the tracks name them.
            auto [g, added] = groupOf.emplace(&node, groups.size());
            if (added) {
                groups.push_back({{"alwaysUpdate", false},
                                  {"transform", {{"ref", transform}}},
                                  {"targetGroups", json::array()}});
            }
            json& group = groups[g->second];
            if (track.value("alwaysUpdate", false)) {
                group["alwaysUpdate"] = true;
            }
            json* targetGroup = nullptr;
            for (auto& t : group["targetGroups"]) {
                if (t["targetObject"]["ref"] == target) {
                    targetGroup = &t;
                }
            }
            if (!targetGroup) {
                group["targetGroups"].push_back(
                    {{"targetObject", {{"ref", target}}}, {"bindingGroups", json::array()}});
                targetGroup = &group["targetGroups"].back();
            }
            json* bindingGroup = nullptr;
            for (auto& b : (*targetGroup)["bindingGroups"]) {
                if (b["setterType"] == setterType) {
                    bindingGroup = &b;
                }
            }
            if (!bindingGroup) {
                (*targetGroup)["bindingGroups"].push_back(
                    {{"setterType", setterType}, {"bindings", json::array()}});
                bindingGroup = &(*targetGroup)["bindingGroups"].back();
            }
            (*bindingGroup)["bindings"].push_back(binding);
        }
        json& component = owner["components"][componentIndex];
        json fields = component.value("fields", json::object());
        fields["shared"] = bake.value("shared", false);
        fields["curvePool"] = pool_;
        fields["transformGroups"] = std::move(groups);
        component["fields"] = std::move(fields);
        component.erase("bake");
    }

    json& tree_;
    std::string what_;
    long long nextId_;
    std::vector<json> pool_;
};

// The baked data of one component, whoever wrote it.
void Check(const json& fields, const std::set<long long>& ids, const std::string& what) {
    auto fail = [&](const std::string& why) {
        throw BuildError(what + ": FastAnimation: " + why);
    };
    auto ref = [&](const json& r, const char* field) {
        if (r.is_null()) {
            return;
        }
        if (!r.is_object() || !r.contains("ref") || !r["ref"].is_number_integer() ||
            !ids.contains(r["ref"].get<long long>())) {
            fail(std::string(field) + " is not a reference to an object of the tree");
        }
    };
    const json pool = fields.value("curvePool", json::array());
    if (!pool.is_array()) {
        fail("\"curvePool\" is not an array");
    }
    for (const auto& curve : pool) {
        if (!curve.is_array()) {
            fail("a curve is not an array of keys");
        }
        for (const auto& key : curve) {
            if (!key.is_array() || key.size() < 2 || key.size() > 4 || !key[0].is_number() ||
                !key[1].is_number()) {
                fail("a curve key is [time, value, inTangent, outTangent]");
            }
        }
    }
    const long long curves = static_cast<long long>(pool.size());
    for (const auto& group : fields.value("transformGroups", json::array())) {
        ref(group.value("transform", json()), "a group's transform");
        for (const auto& target : group.value("targetGroups", json::array())) {
            ref(target.value("targetObject", json()), "a target");
            for (const auto& bg : target.value("bindingGroups", json::array())) {
                const int setter = bg.value("setterType", 0);
                if (setter < 0 || setter > 5) {
                    fail("setterType " + std::to_string(setter) + " is not 0 to 5");
                }
                for (const auto& b : bg.value("bindings", json::array())) {
                    const int kind = b.value("propertyType", 2);
                    if (kind < -1 || kind > 23) {
                        fail("propertyType " + std::to_string(kind) + " is not -1 to 23");
                    }
                    for (const auto& i : b.value("curveIndexes", json::array())) {
                        if (!i.is_number_integer() || i.get<long long>() < -1 ||
                            i.get<long long>() >= curves) {
                            fail("binding " + b.value("bindingKey", std::string()) +
                                 " names a curve the pool lacks");
                        }
                    }
                    for (const auto& p : b.value("propertyPaths", json::array())) {
                        if (!p.is_string()) {
                            fail("a property path segment is not a string");
                        }
                    }
                }
            }
        }
    }
}

} // namespace

bool BakeAnimations(json& tree, const std::string& what) {
    try {
        const bool baked = Baker(tree, what).BakeAll();
        const std::set<long long> ids = Ids(tree);
        Walk(tree, [&](json& node) {
            for (const auto& c : node.value("components", json::array())) {
                if (IsAnimation(c)) {
                    Check(c.value("fields", json::object()), ids, what);
                }
            }
        });
        return baked;
    } catch (const json::exception& e) {
        throw BuildError(what + ": FastAnimation: malformed data (" + e.what() + ")");
    }
}

} // namespace zorbundle
