#pragma once
// The boundary between host code and Lua errors.
//
// Lua here is the C++ build: a Lua error is a C++ exception of the Lua core, so it unwinds host
// frames and runs their destructors, and Lua's protected calls catch every exception. Host
// exceptions must therefore never reach the Lua core, where they would turn into an unreadable
// error. Every lua_CFunction of the runtime and of the bindings runs its body through Guard, which
// turns any std::exception into a Lua error in the calling script, prefixed with the script
// position like luaL_error. The Lua core's own errors pass through untouched.
#include <lua.hpp>

#include <exception>
#include <utility>

namespace script {

template <typename F> int Guard(lua_State* L, F&& body) {
    try {
        return std::forward<F>(body)();
    } catch (const std::exception& e) {
        luaL_where(L, 1);
        lua_pushstring(L, e.what());
        lua_concat(L, 2);
    }
    return lua_error(L);
}

// A lua_CFunction whose body is Fn, run through Guard.
template <int (*Fn)(lua_State*)> int Guarded(lua_State* L) {
    return Guard(L, [L] { return Fn(L); });
}

} // namespace script
