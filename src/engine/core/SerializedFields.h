#pragma once
// The serialised fields of component types: how an object tree stored as data (object templates,
// scenes, copies of live objects) sets and reads each component's fields.
//
// Each engine or host component type declares its fields once, before data naming it is read:
//
//   SerializedFields::Declare<AsyncImage>([](auto& f) {
//       f.Field("_imageId", &AsyncImage::_imageId);             // a data member
//       f.Property("color", &Image::color, &Image::SetColor);  // a getter and a setter
//   });
//
// Declaring also registers the type's factory with TypeRegistry (when it is default
// constructible), so data can name it. A type's fields include those declared for its bases.
// Values are JSON: numbers, booleans, strings, [x, y, ...] for vectors, quaternions and colours,
// for references {"ref": id} (an object of the same tree), {"ext": index} (an object outside
// the tree, resolved by the reader) or null, and arrays for lists of any of these.
// Each layer declares its own components in its Register...Components() (docs/host.md). Declare a
// static DeclareFields in the class to reach private members.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Resolves and records references while a tree is read or written.
class SerializedRefs {
public:
    virtual ~SerializedRefs() = default;
    virtual Object* Resolve(const nlohmann::json& value) = 0;
    virtual nlohmann::json Write(Object* object) = 0;
};

namespace detail {

// A value type with a JSON form of its own (UI events with their persistent calls, option lists,
// colour blocks, paddings...): `static V ReadJson(const json&, SerializedRefs&)` and
// `json WriteJson(SerializedRefs&) const`. Checked before every other kind.
template <typename V>
concept HasJsonForm = requires(const V& v, const nlohmann::json& j, SerializedRefs& refs) {
    { V::ReadJson(j, refs) } -> std::convertible_to<V>;
    { v.WriteJson(refs) } -> std::convertible_to<nlohmann::json>;
};

template <typename T> struct IsRef : std::false_type {};
template <typename T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <typename T> struct IsVector : std::false_type {};
template <typename T> struct IsVector<std::vector<T>> : std::true_type { using Element = T; };

template <typename V> nlohmann::json ToJson(const V& v, SerializedRefs& refs) {
    if constexpr (HasJsonForm<V>) {
        return v.WriteJson(refs);
    } else if constexpr (IsVector<V>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) {
            out.push_back(ToJson<typename IsVector<V>::Element>(e, refs));
        }
        return out;
    } else if constexpr (IsRef<V>::value) {
        return refs.Write(v.get());
    } else if constexpr (std::is_pointer_v<V>) {
        return refs.Write(const_cast<Object*>(static_cast<const Object*>(v)));
    } else if constexpr (std::is_same_v<V, Vector2>) {
        return nlohmann::json::array({v.x, v.y});
    } else if constexpr (std::is_same_v<V, Vector3>) {
        return nlohmann::json::array({v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<V, Vector4>) {
        return nlohmann::json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        return nlohmann::json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<V, Color>) {
        return nlohmann::json::array({v.r, v.g, v.b, v.a});
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<std::underlying_type_t<V>>(v);
    } else {
        return v;
    }
}

float Component(const nlohmann::json& array, std::size_t index, float fallback);

template <typename V> V FromJson(const nlohmann::json& j, SerializedRefs& refs) {
    if constexpr (HasJsonForm<V>) {
        return V::ReadJson(j, refs);
    } else if constexpr (IsVector<V>::value) {
        V out;
        for (const auto& e : j.get_ref<const nlohmann::json::array_t&>()) { // throws for a non-array
            out.push_back(FromJson<typename IsVector<V>::Element>(e, refs));
        }
        return out;
    } else if constexpr (IsRef<V>::value) {
        return V(Cast<typename IsRef<V>::Target>(refs.Resolve(j)));
    } else if constexpr (std::is_pointer_v<V>) {
        return Cast<std::remove_cv_t<std::remove_pointer_t<V>>>(refs.Resolve(j));
    } else if constexpr (std::is_same_v<V, Vector2>) {
        return {Component(j, 0, 0), Component(j, 1, 0)};
    } else if constexpr (std::is_same_v<V, Vector3>) {
        return {Component(j, 0, 0), Component(j, 1, 0), Component(j, 2, 0)};
    } else if constexpr (std::is_same_v<V, Vector4>) {
        return {Component(j, 0, 0), Component(j, 1, 0), Component(j, 2, 0), Component(j, 3, 0)};
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        return {Component(j, 0, 0), Component(j, 1, 0), Component(j, 2, 0), Component(j, 3, 1)};
    } else if constexpr (std::is_same_v<V, Color>) {
        return {Component(j, 0, 0), Component(j, 1, 0), Component(j, 2, 0), Component(j, 3, 1)};
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<V>(j.get<std::underlying_type_t<V>>());
    } else {
        return j.get<V>();
    }
}

} // namespace detail

class SerializedFields {
public:
    struct Field {
        std::string name;
        std::function<void(Component&, const nlohmann::json&, SerializedRefs&)> read;
        std::function<nlohmann::json(const Component&, SerializedRefs&)> write;
    };

    template <typename T> class Declarer {
    public:
        template <typename V> Declarer& Field(std::string name, V T::*member) {
            fields_.push_back({std::move(name),
                               [member](Component& c, const nlohmann::json& j, SerializedRefs& refs) {
                                   static_cast<T&>(c).*member = detail::FromJson<V>(j, refs);
                               },
                               [member](const Component& c, SerializedRefs& refs) {
                                   return detail::ToJson<V>(static_cast<const T&>(c).*member, refs);
                               }});
            return *this;
        }
        template <typename G, typename S> Declarer& Property(std::string name, G getter, S setter) {
            using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
            fields_.push_back({std::move(name),
                               [setter](Component& c, const nlohmann::json& j, SerializedRefs& refs) {
                                   std::invoke(setter, static_cast<T&>(c), detail::FromJson<V>(j, refs));
                               },
                               [getter](const Component& c, SerializedRefs& refs) {
                                   return detail::ToJson<V>(std::invoke(getter, static_cast<const T&>(c)),
                                                            refs);
                               }});
            return *this;
        }

    private:
        friend class SerializedFields;
        std::vector<SerializedFields::Field> fields_;
    };

    template <typename T, typename F> static void Declare(F&& declare) {
        Declarer<T> d;
        declare(d);
        Declare(T::StaticType(), std::move(d.fields_));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            TypeRegistry::Register<T>();
        }
    }
    template <typename T> static void Declare() {
        Declare<T>([](Declarer<T>& d) { T::DeclareFields(d); });
    }
    static void Declare(const TypeInfo& type, std::vector<Field> fields);

    // The fields of `type` and its bases, bases first.
    static std::vector<const Field*> FieldsOf(const TypeInfo& type);
};

} // namespace engine
