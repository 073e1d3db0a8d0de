#pragma once
// LuaByteBuffer on the stack. A buffer read from the scripts is a Lua string with every byte
// (embedded zeros too), Length being its size. A buffer returned by a host member reaches the
// scripts as its whole array; one passed to a script callback as exactly Length bytes
// (PushByteBufferLength).
#include "base/LuaByteBuffer.h"
#include "script/Stack.h"

#include <lua.hpp>

namespace script {

template <> struct Stack<Zor::LuaByteBuffer> {
    static Zor::LuaByteBuffer Read(lua_State* L, int idx) {
        return Zor::LuaByteBuffer(Stack<std::vector<std::uint8_t>>::Read(L, idx));
    }
    static bool Test(lua_State* L, int idx) { return Stack<std::vector<std::uint8_t>>::Test(L, idx); }
    static void Push(lua_State* L, const Zor::LuaByteBuffer& v) {
        Stack<std::vector<std::uint8_t>>::Push(L, v.buffer);
    }
};

inline void PushByteBufferLength(lua_State* L, const Zor::LuaByteBuffer& v) {
    std::size_t n =
        v.Length < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(v.Length), v.buffer.size());
    lua_pushlstring(L, reinterpret_cast<const char*>(v.buffer.data()), n);
}

} // namespace script
