#pragma once
// A plain Lua state with the standard libraries and the native modules, for the module tests.
#include "luamods/NativeModules.h"

#include <gtest/gtest.h>

#include <string>

namespace luatest {

class LuaState {
public:
    LuaState() : L(luaL_newstate()) {
        luaL_openlibs(L);
        Zor::NativeModules::Open(L);
    }
    ~LuaState() { lua_close(L); }
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    // Runs a chunk; the error message, or "" on success.
    std::string Run(const std::string& code, const std::string& name = "=test") {
        if (luaL_loadbuffer(L, code.data(), code.size(), name.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
            std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(error object)";
            lua_pop(L, 1);
            return message;
        }
        return "";
    }
    std::string RunFile(const std::string& path) {
        if (luaL_loadfile(L, path.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
            std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(error object)";
            lua_pop(L, 1);
            return message;
        }
        return "";
    }
    void SetString(const char* name, const std::string& value) {
        lua_pushlstring(L, value.data(), value.size());
        lua_setglobal(L, name);
    }
    std::string GetString(const char* name) {
        lua_getglobal(L, name);
        std::size_t len = 0;
        const char* s = lua_tolstring(L, -1, &len);
        std::string out = s ? std::string(s, len) : std::string();
        lua_pop(L, 1);
        return out;
    }

    lua_State* L;
};

} // namespace luatest
