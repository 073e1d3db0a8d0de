#pragma once
// A field's value in a box, for code that reads and writes fields by name without knowing their
// C++ types (the typed access of SerializedFields: animation bindings, inspectors).
//
// The box holds one value of a kind that typed access supports: bool, int, float, the vectors,
// the quaternion, the colour, a reference to an engine object, or a value of a declared value type
// (a plain struct with its own field table, such as a particle-system module). Every such value is
// trivially copyable and at most kCapacity bytes, so a box is a plain value: copying or filling it
// never allocates.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <type_traits>

namespace engine {

class Object;
class ValueFields;

enum class FieldKind : std::uint8_t {
    None, // not reachable by typed access (strings, lists, enumerations, large records)
    Bool,
    Int,
    Float,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Object, // a reference to an engine object (may be null)
    Value,  // a value of a declared value type, which has fields of its own
};
std::string_view EnumName(FieldKind kind);

class FieldValue {
public:
    static constexpr std::size_t kCapacity = 128;
    static constexpr std::size_t kAlign = 16;

    FieldKind kind() const { return kind_; }
    // The declared value type of a Value box; null otherwise.
    const ValueFields* valueType() const { return valueType_; }
    bool empty() const { return kind_ == FieldKind::None; }

    template <typename V> void Store(FieldKind kind, const ValueFields* valueType, const V& value) {
        static_assert(std::is_trivially_copyable_v<V> && sizeof(V) <= kCapacity && alignof(V) <= kAlign);
        kind_ = kind;
        valueType_ = valueType;
        ::new (static_cast<void*>(bytes_)) V(value);
    }
    // The stored value; only for the type that was stored.
    template <typename V> const V& As() const { return *std::launder(reinterpret_cast<const V*>(bytes_)); }
    template <typename V> V& As() { return *std::launder(reinterpret_cast<V*>(bytes_)); }

    // The stored value's bytes: the holder for the fields of a Value box.
    void* data() { return bytes_; }
    const void* data() const { return bytes_; }
    // The object of an Object box (null when the reference is null or the box holds another kind).
    Object* object() const { return kind_ == FieldKind::Object ? As<Object*>() : nullptr; }

private:
    FieldKind kind_ = FieldKind::None;
    const ValueFields* valueType_ = nullptr;
    alignas(kAlign) std::byte bytes_[kCapacity];
};

} // namespace engine
