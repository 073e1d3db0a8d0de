#include "engine/core/SerializedFields.h"

#include "engine/core/Transform.h"

#include <cmath>
#include <limits>
#include <map>

namespace engine {

std::string_view EnumName(FieldKind kind) {
    switch (kind) {
    case FieldKind::None:
        return "None";
    case FieldKind::Bool:
        return "Bool";
    case FieldKind::Int:
        return "Int";
    case FieldKind::Float:
        return "Float";
    case FieldKind::Vector2:
        return "Vector2";
    case FieldKind::Vector3:
        return "Vector3";
    case FieldKind::Vector4:
        return "Vector4";
    case FieldKind::Quaternion:
        return "Quaternion";
    case FieldKind::Color:
        return "Color";
    case FieldKind::Object:
        return "Object";
    case FieldKind::Value:
        return "Value";
    }
    return "None";
}

namespace detail {

float Component(const nlohmann::json& array, std::size_t index, float fallback) {
    return array.is_array() && index < array.size() && array[index].is_number() ? array[index].get<float>()
                                                                                : fallback;
}

namespace {

nlohmann::json TangentToJson(float t) {
    if (std::isinf(t)) {
        return t > 0 ? "inf" : "-inf";
    }
    return t;
}

float TangentFromJson(const nlohmann::json& j) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "inf") {
            return std::numeric_limits<float>::infinity();
        }
        if (s == "-inf") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    return j.get<float>(); // throws for anything but a number
}

} // namespace

nlohmann::json CurveToJson(const AnimationCurve& curve) {
    nlohmann::json out = nlohmann::json::array();
    for (const Keyframe& k : curve.keys()) {
        out.push_back({k.time, k.value, TangentToJson(k.inTangent), TangentToJson(k.outTangent)});
    }
    return out;
}

AnimationCurve CurveFromJson(const nlohmann::json& j) {
    std::vector<Keyframe> keys;
    for (const auto& k : j.get_ref<const nlohmann::json::array_t&>()) {
        const auto& a = k.get_ref<const nlohmann::json::array_t&>();
        if (a.size() < 2 || a.size() > 4) {
            throw nlohmann::json::type_error::create(
                302, "a curve key is [time, value, inTangent, outTangent]", &k);
        }
        Keyframe key;
        key.time = a[0].get<float>();
        key.value = a[1].get<float>();
        key.inTangent = a.size() > 2 ? TangentFromJson(a[2]) : 0.0f;
        key.outTangent = a.size() > 3 ? TangentFromJson(a[3]) : 0.0f;
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

} // namespace detail

namespace {

using Table = std::map<const TypeInfo*, std::vector<SerializedFields::Field>>;

// The engine core's own types: what typed readers reach on every transform and behaviour.
void DeclareCoreTypes(Table& table) {
    SerializedFields::Declarer<Transform> t;
    t.Live("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Live("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Live("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Live("localScale", &Transform::localScale, &Transform::SetLocalScale);
    table[&Transform::StaticType()] = std::move(t).TakeFields();
    SerializedFields::Declarer<Behaviour> b;
    b.Live("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
    table[&Behaviour::StaticType()] = std::move(b).TakeFields();
}

Table& Fields() {
    static Table table = [] {
        Table t;
        DeclareCoreTypes(t);
        return t;
    }();
    return table;
}

const SerializedFields::Field* FindIn(const std::vector<SerializedFields::Field>& fields,
                                      std::string_view name) {
    for (const auto& f : fields) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

} // namespace

void SerializedFields::Declare(const TypeInfo& type, std::vector<Field> fields) {
    auto [it, added] = Fields().try_emplace(&type);
    if (!added) {
        // Readers may hold fields of the old declaration (an animation's setters): they stay valid.
        static std::vector<std::vector<Field>> retired;
        retired.push_back(std::move(it->second));
    }
    it->second = std::move(fields);
}

std::vector<const SerializedFields::Field*> SerializedFields::FieldsOf(const TypeInfo& type) {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = t->base) {
        chain.insert(chain.begin(), t);
    }
    std::vector<const Field*> out;
    for (const TypeInfo* t : chain) {
        if (auto it = Fields().find(t); it != Fields().end()) {
            for (const auto& f : it->second) {
                out.push_back(&f);
            }
        }
    }
    return out;
}

const SerializedFields::Field* SerializedFields::Find(const TypeInfo& type, std::string_view name) {
    for (const TypeInfo* t = &type; t; t = t->base) {
        if (auto it = Fields().find(t); it != Fields().end()) {
            if (const Field* f = FindIn(it->second, name)) {
                return f;
            }
        }
    }
    return nullptr;
}

const SerializedFields::Field* ValueFields::Find(std::string_view name) const {
    return FindIn(fields_, name);
}

} // namespace engine
