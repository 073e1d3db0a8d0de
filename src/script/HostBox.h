#pragma once
// The userdata behind every host value a script holds (objects, callbacks, enum values).
//
// A box never holds a bare pointer that could dangle:
// - engine objects: `keep` is the object's life record; the object is reached through it and reads
//   as gone (nil) once it is destroyed;
// - host objects owned by the script side (made by "New") or shared with it, and callbacks:
//   `keep` owns the object, `ptr` points at it as the box's type;
// - enum values: only `enumValue`.
// The box is destroyed by the shared __gc of the class tables.
#include "script/TypeId.h"

#include <lua.hpp>

#include <cstdint>
#include <memory>

namespace script {

enum class BoxKind : std::uint8_t { Owned, Engine, Callback, Enum };

struct HostBox {
    static constexpr std::uint32_t kMagic = 0x5a6f7242; // "ZorB"

    std::uint32_t magic = kMagic;
    BoxKind kind = BoxKind::Owned;
    TypeId type = nullptr; // the class the value was pushed as (its run-time class)
    std::shared_ptr<void> keep;
    void* ptr = nullptr;
    long long enumValue = 0;
};

// The box at idx, or null when the value is not one of ours.
inline HostBox* ToBox(lua_State* L, int idx) {
    if (lua_type(L, idx) != LUA_TUSERDATA || lua_objlen(L, idx) != sizeof(HostBox)) {
        return nullptr;
    }
    auto* box = static_cast<HostBox*>(lua_touserdata(L, idx));
    return box->magic == HostBox::kMagic ? box : nullptr;
}

} // namespace script
