#pragma once
// 64-bit integers for the scripts.
//
// Lua 5.1 numbers are doubles. A 64-bit host value whose magnitude is at most 2^53 is exact as a
// double and reaches the scripts as a plain number, so it compares with == and works as a table
// key. A larger one arrives as an int64 or uint64 userdata with arithmetic (+ - * / % unary -),
// comparisons (== < <=, between two values of the same kind) and tostring. Scripts make them with
// int64.new(x) / uint64.new(x) from a number or a decimal string, and turn them back with
// int64.tonumber(v). Reads accept numbers (whole, in range) and both userdata kinds (in range).
#include <lua.hpp>

#include <cstdint>

namespace script {

void PushInt64(lua_State* L, std::int64_t v);
void PushUInt64(lua_State* L, std::uint64_t v);
// Non-raising: true when the value at idx is an int64 (or uint64) userdata; its value in *out.
bool ToInt64Box(lua_State* L, int idx, std::int64_t* out);
bool ToUInt64Box(lua_State* L, int idx, std::uint64_t* out);
std::int64_t ReadInt64(lua_State* L, int idx);
std::uint64_t ReadUInt64(lua_State* L, int idx);

namespace detail {
// Builds the two metatables and the script tables int64 / uint64; returns the metatable refs.
void OpenInt64(lua_State* L, int& int64Ref, int& uint64Ref);
} // namespace detail

} // namespace script
