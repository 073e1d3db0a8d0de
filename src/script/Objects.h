#pragma once
// Host values as userdata: pushes with one userdata per live value, and reads with a type test.
#include "script/HostBox.h"
#include "script/TypeId.h"

#include <lua.hpp>

#include <string>

namespace script {

// Pushes the box as a userdata whose metatable is its type's class table (or the callback
// metatable). While a userdata for `identity` is alive, that same userdata is pushed again; a null
// identity always makes a new one. Throws when the type is not registered in this state.
void PushBox(lua_State* L, HostBox box, const void* identity);

// Pushes the one cached value of an enum member.
void PushEnum(lua_State* L, TypeId type, long long value);

// A non-enum host value at idx converted to `wanted` (the box's type or a registered base of it),
// or null for nil. A value of another kind is an argument error.
void* ReadOwned(lua_State* L, int idx, TypeId wanted);
bool TestOwned(lua_State* L, int idx, TypeId wanted);

// The text form of a host value ("Name (Class)" for engine objects, the class name otherwise).
std::string BoxText(lua_State* L, const HostBox& box);

// The __tostring of host values: their text form.
int ToStringMeta(lua_State* L);

// The argument error "bad argument #idx (<expected> expected, got <what is there>)".
[[noreturn]] void ThrowArgError(lua_State* L, int idx, const std::string& expected);
// What is at idx, for messages: a Lua type name or the host class name.
std::string DescribeValue(lua_State* L, int idx);

} // namespace script
