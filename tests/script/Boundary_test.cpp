// Host errors become Lua errors in the calling script; Lua errors raised through host frames, and
// through the C-built cjson module, unwind them with their destructors (the address sanitizer run
// checks that nothing leaks).
#include "script/Guard.h"
#include "script/LuaException.h"
#include "support/ScriptFixture.h"

extern "C" {
#include <lua-cjson.h>
}

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using scripttest::ScriptFixture;

int g_alive = 0;
struct Counted {
    Counted() { ++g_alive; }
    ~Counted() { --g_alive; }
    std::vector<std::string> payload{std::string(256, 'x')};
};

// Throws a host exception while holding heap memory.
int ThrowsHost(lua_State* L) {
    return script::Guard(L, [] {
        Counted held;
        auto more = std::make_unique<Counted>();
        throw std::runtime_error("host failure with " + held.payload[0].substr(0, 3));
        return 0;
    });
}

// Raises a Lua error while holding heap memory.
int RaisesLua(lua_State* L) {
    return script::Guard(L, [L] {
        Counted held;
        auto more = std::make_unique<Counted>();
        return luaL_error(L, "lua failure");
    });
}

// Calls cjson.decode on its argument (with no protection of its own) while holding heap memory.
int DecodeThroughHost(lua_State* L) {
    return script::Guard(L, [L] {
        Counted held;
        std::string copy = luaL_checkstring(L, 1);
        lua_getglobal(L, "cjson");
        lua_getfield(L, -1, "decode");
        lua_pushlstring(L, copy.data(), copy.size());
        lua_call(L, 1, 1);
        return 1;
    });
}

class BoundaryTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        lua_register(L(), "throwsHost", &ThrowsHost);
        lua_register(L(), "raisesLua", &RaisesLua);
        lua_register(L(), "decodeThroughHost", &DecodeThroughHost);
        luaopen_cjson(L());
        lua_setglobal(L(), "cjson");
        lua_settop(L(), 0);
        g_alive = 0;
    }
};

TEST_F(BoundaryTest, AHostExceptionBecomesALuaErrorWithThePosition) {
    EXPECT_EQ(String("local ok, e = pcall(function() throwsHost() end) return e"),
              "test:1: host failure with xxx");
    EXPECT_EQ(g_alive, 0);
}

TEST_F(BoundaryTest, ALuaErrorUnwindsHostFrames) {
    EXPECT_EQ(String("local ok, e = pcall(function() raisesLua() end) return e"), "test:1: lua failure");
    EXPECT_EQ(g_alive, 0);
}

TEST_F(BoundaryTest, UncaughtErrorsReachTheHostAsScriptExceptions) {
    for (const char* chunk : {"throwsHost()", "raisesLua()", "decodeThroughHost('{')"}) {
        EXPECT_THROW(state.DoString(chunk), script::LuaScriptException) << chunk;
        EXPECT_EQ(lua_gettop(L()), 0);
    }
    EXPECT_EQ(g_alive, 0);
}

TEST_F(BoundaryTest, AnErrorInsideCjsonUnwindsThroughItsCFrames) {
    EXPECT_TRUE(Bool(
        "local ok, e = pcall(cjson.decode, '{\"a\": [1, 2') return not ok and e:find('Expected') ~= nil"));
    EXPECT_TRUE(
        Bool("local ok, e = pcall(decodeThroughHost, '[1, }') return not ok and e:find('Expected') ~= nil"));
    EXPECT_EQ(g_alive, 0);
    EXPECT_EQ(Number("return decodeThroughHost('{\"n\": 5}').n"), 5);
    EXPECT_EQ(String("return cjson.encode({ 1, 2 })"), "[1,2]");
    EXPECT_TRUE(Bool("return not pcall(cjson.encode, { f = print })"));
}

} // namespace
