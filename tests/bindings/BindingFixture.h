#pragma once
// A started script state with the callback factory, the test classes in module Zor and the
// callback constructors of the table, and a runner for the Lua test files under lua/.
#include "TestClasses.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "script/LuaState.h"
#include "script/LuaValue.h"
#include "script/Registrar.h"

#include <gtest/gtest.h>

#include <string>

namespace bindingstest {

// Registers the test classes and every callback constructor of the table into `state`.
void RegisterTestTree(script::LuaState& state);

class BindingFixture : public ::testing::Test {
protected:
    BindingFixture();
    ~BindingFixture() override;

    lua_State* L() const { return state.L(); }
    script::LuaValue Eval(const std::string& chunk) { return state.DoStringResult(chunk, "=test"); }
    // Runs lua/<file>: it returns a list of { name, function } cases; each failing case is reported.
    void RunLuaCases(const std::string& file);
    // Makes a game object with a Probe, as the global `name` (and `name .. "Object"`).
    Probe* MakeProbe(const std::string& name);

    script::LuaState state;
};

} // namespace bindingstest
