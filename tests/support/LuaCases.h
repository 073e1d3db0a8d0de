#pragma once
// Runs a Lua test file on a started script state: the file (required by its module name) returns a
// list of { name, function } cases; each runs in its own protected call, so one failure does not
// hide the others, and each failure is reported with the case's name and the script's message.
#include "script/LuaState.h"
#include "script/LuaValue.h"

#include <gtest/gtest.h>

#include <string>

namespace luacases {

inline void RunLuaCases(script::LuaState& state, const std::string& file) {
    auto eval = [&](const std::string& chunk) {
        return state.DoStringResult(chunk, "=harness");
    };
    state.DoString("__cases = assert(require('" + file + "'))", "=harness");
    int count = static_cast<int>(eval("return #__cases").AsNumber());
    ASSERT_GT(count, 0) << file << " has no cases";
    for (int i = 1; i <= count; ++i) {
        std::string name = eval("return __cases[" + std::to_string(i) + "][1]").AsString();
        SCOPED_TRACE(file + ": " + name);
        int top = lua_gettop(state.L());
        try {
            state.DoString("__cases[" + std::to_string(i) + "][2]()", "=" + name);
        } catch (const script::LuaScriptException& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(lua_gettop(state.L()), top);
    }
    state.DoString("__cases = nil", "=harness");
}

} // namespace luacases
