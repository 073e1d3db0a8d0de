#include "script/LuaCall.h"
#include "script/Stack.h"
#include "support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

using scripttest::ScriptFixture;

class LuaHandleTest : public ScriptFixture {
protected:
    script::LuaFunctionPtr ReadGlobalFunction(const char* name) {
        lua_getglobal(L(), name);
        auto fn = state.ReadFunction(-1);
        lua_pop(L(), 1);
        return fn;
    }
};

TEST_F(LuaHandleTest, TheSameFunctionReadTwiceWhileHeldIsTheSameHandle) {
    state.DoString("function f() end function g() end");
    auto a = ReadGlobalFunction("f");
    auto b = ReadGlobalFunction("f");
    auto other = ReadGlobalFunction("g");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->Ref(), b->Ref());
    EXPECT_EQ(a->Holds(), 2);
    EXPECT_NE(other, a);
    EXPECT_NE(other->Ref(), a->Ref());
}

TEST_F(LuaHandleTest, ReleasingTheLastHoldFreesTheReference) {
    state.DoString("function f() end");
    auto fn = ReadGlobalFunction("f");
    ReadGlobalFunction("f"); // a second hold (the returned pointer is dropped, the hold is not)
    std::size_t live = state.LiveHandleCount();
    fn->Release();
    EXPECT_TRUE(fn->IsAlive());
    fn->Release();
    EXPECT_FALSE(fn->IsAlive());
    EXPECT_TRUE(script::IsNone(fn));
    EXPECT_EQ(fn->Ref(), LUA_NOREF);
    EXPECT_EQ(state.LiveHandleCount(), live - 1);
    // A later read makes a new handle; releasing the old one again changes nothing.
    auto again = ReadGlobalFunction("f");
    EXPECT_NE(again, fn);
    EXPECT_EQ(again->Holds(), 1);
    fn->Release();
    EXPECT_TRUE(again->IsAlive());
}

TEST_F(LuaHandleTest, AForgottenHandleDoesNotPinItsValue) {
    state.DoString("function f() end");
    std::size_t live = state.LiveHandleCount();
    ReadGlobalFunction("f");
    EXPECT_EQ(state.LiveHandleCount(), live);
    lua_getfield(L(), LUA_REGISTRYINDEX, "nothing");
    lua_pop(L(), 1);
}

TEST_F(LuaHandleTest, TablesHaveHandlesWithIdentityToo) {
    state.DoString("t = {}");
    lua_getglobal(L(), "t");
    auto a = state.ReadTable(-1);
    auto b = state.ReadTable(-1);
    lua_pop(L(), 1);
    EXPECT_EQ(a, b);
    a->Release();
    b->Release();
    EXPECT_TRUE(script::IsNone(a));
}

TEST_F(LuaHandleTest, HandlesAreSafeAfterTheStateIsDisposed) {
    state.DoString("function f() end");
    auto fn = ReadGlobalFunction("f");
    state.Dispose();
    EXPECT_FALSE(fn->IsAlive());
    EXPECT_EQ(fn->Holds(), 0);
    EXPECT_NO_THROW(fn->Release());
    EXPECT_THROW(script::Call(*fn), script::LuaScriptException);
}

TEST_F(LuaHandleTest, CallsPushArgumentsReadResultsAndRestoreTheStack) {
    state.DoString("function add(a, b) return a + b, 'text', true end");
    auto fn = ReadGlobalFunction("add");
    int top = lua_gettop(L());
    {
        script::LuaCall call(*fn);
        call.Push(2);
        call.Push(3.5);
        call.PCall();
        EXPECT_EQ(call.ResultCount(), 3);
        EXPECT_EQ(call.Check<double>(), 5.5);
        EXPECT_EQ(call.CheckString(), "text");
        EXPECT_TRUE(call.CheckBoolean());
    }
    EXPECT_EQ(lua_gettop(L()), top);
    EXPECT_EQ(script::Invoke<int>(*fn, 4, 5), 9);
}

TEST_F(LuaHandleTest, ResultOfTheWrongKindIsAnArgumentErrorAndRestoresTheStack) {
    state.DoString("function f() return 'x' end function none() end");
    int top = lua_gettop(L());
    EXPECT_THROW(script::Invoke<bool>(*ReadGlobalFunction("f")), script::LuaArgumentException);
    EXPECT_THROW(script::Invoke<bool>(*ReadGlobalFunction("none")), script::LuaArgumentException);
    EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(LuaHandleTest, AReleasedFunctionFailsBeforeAnythingIsPushed) {
    state.DoString("function f() end");
    auto fn = ReadGlobalFunction("f");
    fn->Release();
    int top = lua_gettop(L());
    EXPECT_THROW(script::LuaCall call(*fn), script::LuaScriptException);
    EXPECT_EQ(lua_gettop(L()), top);
}

} // namespace
