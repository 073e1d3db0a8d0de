#include "script/LuaException.h"
#include "support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

using script::LuaScriptException;
using scripttest::ScriptFixture;

class LuaStateTest : public ScriptFixture {};

TEST_F(LuaStateTest, ScriptErrorCarriesMessageAndTracebackAndKeepsTheStack) {
    int top = lua_gettop(L());
    try {
        state.DoString(
            "local function inner() error('boom') end\nlocal function outer() inner() end\nouter()",
            "=chunk");
        FAIL() << "no exception";
    } catch (const LuaScriptException& e) {
        EXPECT_EQ(e.message(), "chunk:1: boom");
        EXPECT_NE(e.traceback().find("stack traceback:"), std::string::npos);
        EXPECT_NE(e.traceback().find("in function 'inner'"), std::string::npos);
    }
    EXPECT_EQ(lua_gettop(L()), top);
    EXPECT_EQ(Number("return 40 + 2"), 42); // still usable
}

TEST_F(LuaStateTest, NonStringErrorValuesAreDescribed) {
    try {
        state.DoString("error({})");
        FAIL();
    } catch (const LuaScriptException& e) {
        EXPECT_EQ(e.message(), "(error object is a table value)");
    }
    try {
        state.DoString("error(setmetatable({}, {__tostring = function() return 'custom' end}))");
        FAIL();
    } catch (const LuaScriptException& e) {
        EXPECT_EQ(e.message(), "custom");
    }
}

TEST_F(LuaStateTest, SyntaxErrorsComeBackAsScriptErrors) {
    EXPECT_THROW(state.DoString("this is not lua"), LuaScriptException);
    EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(LuaStateTest, RequireGoesThroughTheReadHookWithTheModulePathAsChunkName) {
    files["UI/Login"] = "local M = {} M.source = debug.getinfo(1, 'S').source return M";
    EXPECT_EQ(String("return require('UI.Login').source"), "@UI/Login");
    // loaded once
    int before = reads;
    state.Require("UI.Login");
    EXPECT_EQ(reads, before);
}

TEST_F(LuaStateTest, RequireFailures) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, "no file 'missing/mod' in the script reader"},
        {"broken", "return (", "broken"},
        {"raises", "error('inside module')", "inside module"},
    };
    for (const auto& c : cases) {
        if (c.file) {
            files[c.file] = c.text;
        }
        std::string module = c.file ? c.file : "missing.mod";
        try {
            state.Require(module);
            ADD_FAILURE() << module << " loaded";
        } catch (const LuaScriptException& e) {
            EXPECT_NE(e.message().find(c.expected), std::string::npos) << e.message();
        }
        EXPECT_EQ(lua_gettop(L()), 0);
    }
}

TEST_F(LuaStateTest, AnEmptyModuleFileLoads) {
    files["empty"] = "";
    EXPECT_NO_THROW(state.Require("empty"));
}

TEST_F(LuaStateTest, DoFileUsesTheNameAsGivenAndReportsMissingFiles) {
    files["Game/Main.lua"] = "return debug.getinfo(1, 'S').source";
    EXPECT_EQ(state.DoFileResult("Game/Main.lua").AsString(), "@Game/Main.lua");
    try {
        state.DoFile("nope.lua");
        FAIL();
    } catch (const LuaScriptException& e) {
        EXPECT_NE(e.message().find("nope.lua"), std::string::npos);
    }
}

TEST_F(LuaStateTest, GetFunctionWalksDottedNamesAndLogsMisses) {
    state.DoString("a = { b = { c = function() return 7 end } } notafunction = 1");
    auto fn = state.GetFunction("a.b.c");
    ASSERT_TRUE(fn);
    engine::LogCapture capture;
    for (const char* name : {"a.b.x", "a.x.c", "notafunction", "notafunction.x", ""}) {
        EXPECT_FALSE(state.GetFunction(name)) << name;
    }
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 5u);
    EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(LuaStateTest, StandardSearchersStillFollowOurs) {
    lua_getglobal(L(), "package");
    lua_getfield(L(), -1, "loaders");
    EXPECT_EQ(lua_objlen(L(), -1), 5u); // preload, ours, lua files, C files, all-in-one
    lua_rawgeti(L(), -1, 2);
    EXPECT_TRUE(lua_iscfunction(L(), -1));
    lua_settop(L(), 0);
}

TEST_F(LuaStateTest, GcStepAndMemoryCount) {
    int before = state.MemoryCountKB();
    state.DoString("garbage = {} for i = 1, 20000 do garbage[i] = { i } end");
    EXPECT_GT(state.MemoryCountKB(), before);
    state.DoString("garbage = nil");
    int high = state.MemoryCountKB();
    for (int i = 0; i < 200; ++i) {
        state.StepGC();
    }
    EXPECT_LT(state.MemoryCountKB(), high);
}

TEST_F(LuaStateTest, PacedGcStepsByTheKilobytesAllocatedSinceTheLastStepUpToTheMost) {
    constexpr int kMost = 1000;
    state.StepGCByAllocation(kMost); // what the set-up allocated
    EXPECT_EQ(state.StepGCByAllocation(kMost), 0);
    const std::uint64_t before = state.AllocatedBytes();
    state.DoString("kept = {} for i = 1, 2000 do kept[i] = { i } end");
    const auto kilobytes = static_cast<int>((state.AllocatedBytes() - before) / 1024);
    EXPECT_GT(kilobytes, 50);
    const int step = state.StepGCByAllocation(kMost);
    EXPECT_TRUE(step == kilobytes || step == kilobytes + 1) << step << " for " << kilobytes; // the carry
    EXPECT_EQ(state.StepGCByAllocation(kMost), 0);

    // Above the most: a step of the most, and nothing carried over.
    state.DoString("more = {} for i = 1, 2000 do more[i] = { i } end");
    EXPECT_EQ(state.StepGCByAllocation(10), 10);
    EXPECT_EQ(state.StepGCByAllocation(10), 0);

    // Nothing allocated: no collector step, but the deferred releases are still done.
    state.DoString("function held() end");
    auto fn = state.GetFunction("held");
    state.StepGCByAllocation(kMost);
    state.DeferRelease(fn);
    EXPECT_EQ(state.DeferredReleaseCount(), 1u);
    EXPECT_EQ(state.StepGCByAllocation(kMost), 0);
    EXPECT_EQ(state.DeferredReleaseCount(), 0u);
    EXPECT_TRUE(script::IsNone(fn));

    // Garbage made between paced steps is collected by them.
    state.DoString("kept = nil more = nil");
    const int high = state.MemoryCountKB();
    for (int frame = 0; frame < 400; ++frame) {
        state.DoString("local t = {} for i = 1, 50 do t[i] = { i } end");
        state.StepGCByAllocation(10);
    }
    EXPECT_LT(state.MemoryCountKB(), high);
}

TEST_F(LuaStateTest, AfterDisposeEverythingIsANoOp) {
    auto fn = (state.DoString("function f() end"), state.GetFunction("f"));
    state.Dispose();
    EXPECT_TRUE(state.Disposed());
    EXPECT_NO_THROW(state.DoString("error('x')"));
    EXPECT_NO_THROW(state.Require("x"));
    EXPECT_NO_THROW(state.StepGC());
    EXPECT_EQ(state.StepGCByAllocation(10), 0);
    EXPECT_EQ(state.MemoryCountKB(), 0);
    EXPECT_FALSE(state.GetFunction("f"));
    EXPECT_TRUE(script::IsNone(fn));
    EXPECT_NO_THROW(fn->Release());
    state.Dispose();
}

TEST_F(LuaStateTest, BaseScriptDefinesValueFormsAndIsNull) {
    EXPECT_EQ(Number("return Vector3.New(3, 4, 0):Magnitude()"), 5);
    EXPECT_TRUE(Bool("return Vector2.New(1, 2) + Vector2.New(2, 3) == Vector2.New(3, 5)"));
    EXPECT_TRUE(Bool("return IsNull(nil) and not IsNull({})"));
    EXPECT_EQ(String("return tostring(Color.New(1, 0, 0))"), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

} // namespace
