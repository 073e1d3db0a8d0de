#pragma once
// The field registry: the named fields of engine object types and of declared value types, used
// two ways.
// - Stored form: how an object tree stored as data (object templates, scenes, copies of live
//   objects) sets and reads each component's fields, as JSON.
// - Typed access: how code that knows a field only by its name (animation bindings) reads and
//   writes it through a FieldValue box, with no JSON and no allocation.
//
// Each engine or host type declares its fields once, before data naming it is read:
//
//   SerializedFields::Declare<AsyncImage>([](auto& f) {
//       f.Field("_imageId", &AsyncImage::_imageId);             // a data member
//       f.Property("color", &Image::color, &Image::SetColor);  // a getter and a setter
//       f.Live("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
//   });
//
// Field and Property are stored and reachable by typed access; Live is reachable by typed access
// only (a value object trees keep elsewhere or not at all). Declaring a component type also
// registers its factory with TypeRegistry (when it is default constructible), so data can name it.
// A type's fields include those declared for its bases. Declare a static DeclareFields in the
// class to reach private members.
//
// Value types: a plain struct (not an engine object) with a static
// DeclareFields(SerializedFields::Declarer<V>&) is a declared value type. Its stored form is a JSON
// object of its stored fields; a field of such a type is reached by typed access (its own fields
// then too) when the struct is trivially copyable and fits a FieldValue.
//
// Stored values are JSON: numbers, booleans, strings, [x, y, ...] for vectors, quaternions and
// colours, for references {"ref": id} (an object of the same tree), {"ext": index} (an object
// outside the tree, resolved by the reader) or null, arrays for lists of any of these, objects for
// declared value types, and for a float curve the array of its keys [time, value, inTangent,
// outTangent] (tangents optional, 0 when left out; an infinite tangent is "inf" or "-inf").
// Each layer declares its own types in its Register...Components() (docs/host.md); the engine
// core's Transform and Behaviour are declared here (docs/effects.md lists what animations reach).
#include "engine/core/Component.h"
#include "engine/core/FieldValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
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

class ValueFields;
// The field table of a declared value type, built on first use.
template <typename V> const ValueFields& ValueTypeOf();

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

template <typename V>
concept DeclaredValue = std::is_class_v<V> && !std::is_base_of_v<Object, V> && requires {
    &V::DeclareFields;
};

template <typename V>
concept ObjectPointer =
    std::is_pointer_v<V> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<V>>>;

template <typename V> nlohmann::json ToJson(const V& v, SerializedRefs& refs);
template <typename V> V FromJson(const nlohmann::json& j, SerializedRefs& refs);

float Component(const nlohmann::json& array, std::size_t index, float fallback);
nlohmann::json CurveToJson(const AnimationCurve& curve);
AnimationCurve CurveFromJson(const nlohmann::json& j); // throws a JSON exception for malformed data

// How typed access sees a C++ field type.
template <typename V> constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<V, bool>) {
        return FieldKind::Bool;
    } else if constexpr (std::is_same_v<V, int>) {
        return FieldKind::Int;
    } else if constexpr (std::is_same_v<V, float>) {
        return FieldKind::Float;
    } else if constexpr (std::is_same_v<V, Vector2>) {
        return FieldKind::Vector2;
    } else if constexpr (std::is_same_v<V, Vector3>) {
        return FieldKind::Vector3;
    } else if constexpr (std::is_same_v<V, Vector4>) {
        return FieldKind::Vector4;
    } else if constexpr (std::is_same_v<V, Quaternion>) {
        return FieldKind::Quaternion;
    } else if constexpr (std::is_same_v<V, Color>) {
        return FieldKind::Color;
    } else if constexpr (IsRef<V>::value || ObjectPointer<V>) {
        return FieldKind::Object;
    } else if constexpr (DeclaredValue<V> && std::is_trivially_copyable_v<V> &&
                         sizeof(V) <= FieldValue::kCapacity && alignof(V) <= FieldValue::kAlign) {
        return FieldKind::Value;
    } else {
        return FieldKind::None;
    }
}

template <typename V> const TypeInfo* ObjectTypeOf() {
    if constexpr (IsRef<V>::value) {
        return &IsRef<V>::Target::StaticType();
    } else if constexpr (ObjectPointer<V>) {
        return &std::remove_cv_t<std::remove_pointer_t<V>>::StaticType();
    } else {
        return nullptr;
    }
}

template <typename V> void Put(FieldValue& out, const V& v) {
    constexpr FieldKind kind = KindOf<V>();
    if constexpr (kind == FieldKind::Object) {
        Object* object = nullptr;
        if constexpr (IsRef<V>::value) {
            object = v.get();
        } else {
            object = const_cast<Object*>(static_cast<const Object*>(v));
        }
        out.Store(kind, nullptr, object);
    } else if constexpr (kind == FieldKind::Value) {
        out.Store(kind, &ValueTypeOf<V>(), v);
    } else {
        out.Store(kind, nullptr, v);
    }
}

// Whether a box holds a value of V's kind (and, for a declared value type, of V itself).
template <typename V> bool Holds(const FieldValue& in) {
    if constexpr (KindOf<V>() == FieldKind::Value) {
        return in.kind() == FieldKind::Value && in.valueType() == &ValueTypeOf<V>();
    } else {
        return in.kind() == KindOf<V>();
    }
}

// The value of a box that Holds<V>.
template <typename V> V Take(const FieldValue& in) {
    if constexpr (KindOf<V>() == FieldKind::Object) {
        if constexpr (IsRef<V>::value) {
            return V(Cast<typename IsRef<V>::Target>(in.object()));
        } else {
            return Cast<std::remove_cv_t<std::remove_pointer_t<V>>>(in.object());
        }
    } else {
        return in.As<V>();
    }
}

} // namespace detail

class SerializedFields {
public:
    // One named field. The holder passed to the functions is the declaring object (its Object
    // base, as void*) or, for a value type's field, the value itself.
    struct Field {
        std::string name;
        FieldKind kind = FieldKind::None;
        const ValueFields* valueType = nullptr; // kind Value: the fields of the value's type
        const TypeInfo* objectType = nullptr;   // kind Object: the declared type of the reference
        std::function<void(void* holder, const nlohmann::json&, SerializedRefs&)> readJson; // empty: Live
        std::function<nlohmann::json(const void* holder, SerializedRefs&)> writeJson;
        std::function<void(const void* holder, FieldValue& out)> get; // empty: no typed access
        std::function<void(void* holder, const FieldValue& in)> set;  // empty: read-only; a box of
                                                                      // another kind is not written

        bool stored() const { return static_cast<bool>(readJson); }
        void read(Object& object, const nlohmann::json& j, SerializedRefs& refs) const {
            readJson(static_cast<void*>(&object), j, refs);
        }
        nlohmann::json write(const Object& object, SerializedRefs& refs) const {
            return writeJson(static_cast<const void*>(&object), refs);
        }
    };

    template <typename T> class Declarer {
    public:
        template <typename V> Declarer& Field(std::string name, V T::*member) {
            auto& f = Add<V>(std::move(name));
            f.readJson = [member](void* h, const nlohmann::json& j, SerializedRefs& refs) {
                Self(h).*member = detail::FromJson<V>(j, refs);
            };
            f.writeJson = [member](const void* h, SerializedRefs& refs) {
                return detail::ToJson<V>(Self(h).*member, refs);
            };
            if constexpr (detail::KindOf<V>() != FieldKind::None) {
                f.get = [member](const void* h, FieldValue& out) {
                    detail::Put<V>(out, Self(h).*member);
                };
                f.set = [member](void* h, const FieldValue& in) {
                    if (detail::Holds<V>(in)) {
                        Self(h).*member = detail::Take<V>(in);
                    }
                };
            }
            return *this;
        }
        template <typename G, typename S> Declarer& Property(std::string name, G getter, S setter) {
            using V = Value<G>;
            auto& f = Add<V>(std::move(name));
            f.readJson = [setter](void* h, const nlohmann::json& j, SerializedRefs& refs) {
                std::invoke(setter, Self(h), detail::FromJson<V>(j, refs));
            };
            f.writeJson = [getter](const void* h, SerializedRefs& refs) {
                return detail::ToJson<V>(std::invoke(getter, Self(h)), refs);
            };
            Typed<V>(f, getter, setter);
            return *this;
        }
        template <typename G, typename S> Declarer& Live(std::string name, G getter, S setter) {
            using V = Value<G>;
            static_assert(detail::KindOf<V>() != FieldKind::None,
                          "a live field needs a kind typed access supports");
            Typed<V>(Add<V>(std::move(name)), getter, setter);
            return *this;
        }

        std::vector<SerializedFields::Field> TakeFields() && { return std::move(fields_); }

    private:
        template <typename G> using Value = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;

        static T& Self(void* h) {
            if constexpr (std::is_base_of_v<Object, T>) {
                return *static_cast<T*>(static_cast<Object*>(h));
            } else {
                return *static_cast<T*>(h);
            }
        }
        static const T& Self(const void* h) {
            if constexpr (std::is_base_of_v<Object, T>) {
                return *static_cast<const T*>(static_cast<const Object*>(h));
            } else {
                return *static_cast<const T*>(h);
            }
        }
        template <typename V> SerializedFields::Field& Add(std::string name) {
            SerializedFields::Field& f = fields_.emplace_back();
            f.name = std::move(name);
            f.kind = detail::KindOf<V>();
            if constexpr (detail::KindOf<V>() == FieldKind::Value) {
                f.valueType = &ValueTypeOf<V>();
            }
            f.objectType = detail::ObjectTypeOf<V>();
            return f;
        }
        template <typename V, typename G, typename S>
        static void Typed(SerializedFields::Field& f, G getter, S setter) {
            if constexpr (detail::KindOf<V>() != FieldKind::None) {
                f.get = [getter](const void* h, FieldValue& out) {
                    detail::Put<V>(out, std::invoke(getter, Self(h)));
                };
                if constexpr (!std::is_same_v<S, std::nullptr_t>) {
                    f.set = [setter](void* h, const FieldValue& in) {
                        if (detail::Holds<V>(in)) {
                            std::invoke(setter, Self(h), detail::Take<V>(in));
                        }
                    };
                }
            }
        }

        std::vector<SerializedFields::Field> fields_;
    };

    template <typename T, typename F> static void Declare(F&& declare) {
        Declarer<T> d;
        declare(d);
        Declare(T::StaticType(), std::move(d).TakeFields());
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>) {
            TypeRegistry::Register<T>();
        }
    }
    template <typename T> static void Declare() {
        Declare<T>([](Declarer<T>& d) { T::DeclareFields(d); });
    }
    // Declaring a type again replaces its fields; pointers to the earlier ones stay valid.
    static void Declare(const TypeInfo& type, std::vector<Field> fields);

    // The fields of `type` and its bases, bases first.
    static std::vector<const Field*> FieldsOf(const TypeInfo& type);
    // The field of that name, searched in `type` and then in its bases; null when none has it.
    static const Field* Find(const TypeInfo& type, std::string_view name);
};

// The fields of one declared value type.
class ValueFields {
public:
    explicit ValueFields(std::vector<SerializedFields::Field> fields) : fields_(std::move(fields)) {}
    const std::vector<SerializedFields::Field>& fields() const { return fields_; }
    const SerializedFields::Field* Find(std::string_view name) const;

private:
    std::vector<SerializedFields::Field> fields_;
};

template <typename V> const ValueFields& ValueTypeOf() {
    static const ValueFields table = [] {
        SerializedFields::Declarer<V> d;
        V::DeclareFields(d);
        return ValueFields(std::move(d).TakeFields());
    }();
    return table;
}

namespace detail {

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
    } else if constexpr (std::is_same_v<V, AnimationCurve>) {
        return CurveToJson(v);
    } else if constexpr (DeclaredValue<V>) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& f : ValueTypeOf<V>().fields()) {
            if (f.stored()) {
                out[f.name] = f.writeJson(&v, refs);
            }
        }
        return out;
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<std::underlying_type_t<V>>(v);
    } else {
        return v;
    }
}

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
    } else if constexpr (std::is_same_v<V, AnimationCurve>) {
        return CurveFromJson(j);
    } else if constexpr (DeclaredValue<V>) {
        V out{};
        const auto& object = j.get_ref<const nlohmann::json::object_t&>(); // throws for a non-object
        for (const auto& f : ValueTypeOf<V>().fields()) {
            if (auto it = object.find(f.name); it != object.end() && f.stored()) {
                f.readJson(&out, it->second, refs);
            }
        }
        return out;
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<V>(j.get<std::underlying_type_t<V>>());
    } else {
        return j.get<V>();
    }
}

} // namespace detail

} // namespace engine
