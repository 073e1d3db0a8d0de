#include "support/LuaTestState.h"
#include "support/TestFolder.h"

TEST(NativeModules, EveryModuleIsRequirableAndTheStackIsEmpty) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    lua_pushinteger(L, 42); // whatever was there before goes too
    Zor::NativeModules::Open(L);
    EXPECT_EQ(lua_gettop(L), 0);
    const char* code = R"(
        local cjson = require "cjson"
        local safe = require "cjson.safe"
        local bit = require "bit"
        local sqlite3 = require "lsqlite3"
        local pb = require "protobuf_c"
        assert(type(cjson.encode) == "function" and cjson ~= safe)
        assert(cjson.decode('{"a":[1,2]}').a[2] == 2)
        assert(bit.band(0xF0, 0x3C) == 0x30 and bit.tohex(255, 2) == "ff")
        assert(type(sqlite3.open_memory) == "function" and sqlite3.OK == 0)
        assert(type(pb.encode) == "function" and pb == protobuf_c)
        -- An error raised inside a module unwinds into pcall like any script error.
        local ok, err = pcall(cjson.decode, "{bad")
        assert(not ok and err:find("Expected"), err)
        local value, message = safe.decode("{bad")
        assert(value == nil and message:find("Expected"), message)
        assert(not pcall(bit.band, {}))
    )";
    ASSERT_EQ(luaL_loadstring(L, code), 0);
    EXPECT_EQ(lua_pcall(L, 0, 0, 0), 0) << lua_tostring(L, -1);
    lua_close(L);
}

TEST(NativeModules, LuaTestFiles) {
    for (const char* file : {"lsqlite3_test.lua"}) {
        enginetest::TestFolder folder;
        luatest::LuaState lua;
        lua.SetString("TEST_DIR", folder.str());
        EXPECT_EQ(lua.RunFile((std::filesystem::path(ZOR_LUA_TESTS) / file).string()), "") << file;
    }
}
