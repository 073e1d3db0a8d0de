#pragma once
// Native module functions are C++: they may throw (std::bad_alloc, library errors). Lua, built as
// C++, raises its own errors as exceptions that are not std::exception; anything else reaching it
// would come out as an unexplained error status. Guarded<F> turns a std::exception into a Lua
// error carrying its message and lets Lua's own errors pass untouched.
#include <lua.hpp>

#include <exception>
#include <string>

namespace Zor::luamods {

template <lua_CFunction F> int Guarded(lua_State* L) {
    std::string message;
    try {
        return F(L);
    } catch (const std::exception& e) {
        message = e.what();
    }
    return luaL_error(L, "%s", message.c_str());
}

} // namespace Zor::luamods
