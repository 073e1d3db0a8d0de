#include "script/LuaException.h"
#include "support/HostTest.h"

#include <lua.hpp>

using namespace Zor;

namespace {

struct LuaScriptManagerTest : hosttest::HostTest {
    LuaScriptManager& manager = LuaScriptManager::Instance();
};

TEST_F(LuaScriptManagerTest, InitOpensModulesThenRegistersThenStarts) {
    int top = -1;
    bool startedBeforeRegistration = true;
    bool bitOpen = false;
    InitScripts([&](script::LuaState& state) {
        top = lua_gettop(state.L());
        startedBeforeRegistration = state.Started();
        lua_getfield(state.L(), LUA_REGISTRYINDEX, "_LOADED");
        lua_getfield(state.L(), -1, "bit");
        bitOpen = lua_istable(state.L(), -1);
        lua_settop(state.L(), 0);
    });
    EXPECT_EQ(top, 0);
    EXPECT_FALSE(startedBeforeRegistration);
    EXPECT_TRUE(bitOpen);
    ASSERT_NE(manager.luaState(), nullptr);
    EXPECT_TRUE(manager.luaState()->Started());
    EXPECT_EQ(lua_gettop(manager.luaState()->L()), 0);

    for (const char* module : {"cjson", "cjson.safe", "bit", "lsqlite3", "protobuf_c"}) {
        auto kind = Utility::DoStringEx(std::string("return type(require('") + module + "'))");
        EXPECT_EQ(kind.AsString(), "table") << module;
    }
    EXPECT_EQ(Utility::DoStringEx("return require('cjson').encode({1, 2})").AsString(), "[1,2]");
    EXPECT_EQ(Utility::DoStringEx("return require('bit').band(12, 10)").AsNumber(), 8);
    EXPECT_EQ(lua_gettop(manager.luaState()->L()), 0);
}

TEST_F(LuaScriptManagerTest, RequireSearchesDownloadThenScriptsThenPackage) {
    coretest::WriteText(Download("a/b.lua"), "where = 'download'");
    coretest::WriteText(Scripts("a/b.lua"), "where = 'scripts'");
    coretest::WriteText(Scripts("c/d.lua"), "where = 'scripts'");
    WritePackage({{"lua64/a/b.lua", "where = 'package'"},
                  {"lua64/c/d.lua", "where = 'package'"},
                  {"lua64/e/f.lua", "where = 'package'"},
                  {"lua64/empty.lua", ""}});
    OpenPackage();
    InitScripts();

    struct Case {
        const char* module;
        const char* where;
    } cases[] = {{"a.b", "download"}, {"c.d", "scripts"}, {"e.f", "package"}};
    for (const auto& c : cases) {
        manager.DoString("where = nil", "test");
        manager.Require(c.module);
        EXPECT_EQ(Global("where"), c.where) << c.module;
    }
    // An empty package entry is missing: require fails as for any unknown module.
    EXPECT_THROW(manager.Require("empty"), script::LuaScriptException);
    EXPECT_THROW(manager.Require("nowhere"), script::LuaScriptException);
    // An empty file on disk is found and loads as an empty chunk.
    coretest::WriteText(Scripts("blank.lua"), "");
    EXPECT_NO_THROW(manager.Require("blank"));
}

TEST_F(LuaScriptManagerTest, ChunkNames) {
    const std::string body = "source = debug.getinfo(1, 'S').source";
    coretest::WriteText(Scripts("ui/login.lua"), body);
    coretest::WriteText(Scripts("tools/run.lua"), body);
    WritePackage({{"lua64/pak/Mod.lua", body}});
    OpenPackage();
    InitScripts();

    struct Case {
        std::function<void()> run;
        const char* source;
    } cases[] = {
        {[&] { manager.Require("UI.Login"); }, "@UI/Login"},
        {[&] { manager.Require("pak.Mod"); }, "@pak/Mod"},
        {[&] { manager.DoFile("tools/run.lua"); }, "@tools/run.lua"},
        {[&] { Utility::DoFile("Tools/Run"); }, "@Tools/Run"},
        {[&] { Utility::DoString(body); }, "LuaScriptManager"},
        {[&] { manager.DoString(body, "Named"); }, "Named"},
    };
    for (const auto& c : cases) {
        manager.DoString("source = nil", "test");
        c.run();
        EXPECT_EQ(Global("source"), c.source);
    }
}

TEST_F(LuaScriptManagerTest, ErrorsComeBackAsExceptionsAndTheStateStaysUsable) {
    coretest::WriteText(Scripts("broken.lua"), "this is not lua");
    InitScripts();

    try {
        manager.DoString("local function f() error('boom') end f()", "chunk");
        FAIL() << "no exception";
    } catch (const script::LuaScriptException& e) {
        EXPECT_NE(e.message().find("boom"), std::string::npos);
        EXPECT_NE(e.traceback().find("stack traceback"), std::string::npos);
    }
    try {
        manager.Require("broken");
        FAIL() << "no exception";
    } catch (const script::LuaScriptException& e) {
        EXPECT_NE(e.message().find("broken"), std::string::npos) << e.what();
    }
    try {
        manager.DoFile("absent.lua");
        FAIL() << "no exception";
    } catch (const script::LuaScriptException& e) {
        EXPECT_NE(e.message().find("absent.lua"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Utility::DoStringEx("return 1 + 1").AsNumber(), 2);
    EXPECT_EQ(lua_gettop(manager.luaState()->L()), 0);
}

TEST_F(LuaScriptManagerTest, GetLuaFuncWalksDottedNames) {
    InitScripts();
    manager.DoString("function top() end a = {b = {c = function() end}, n = 1}", "test");
    EXPECT_NE(manager.GetLuaFunc("top"), nullptr);
    EXPECT_NE(manager.GetLuaFunc("a.b.c"), nullptr);
    for (const char* missing : {"nope", "a.n", "a.b.x", "a.n.x", "a"})
        EXPECT_EQ(manager.GetLuaFunc(missing), nullptr) << missing;
}

TEST_F(LuaScriptManagerTest, AfterDestroyEverythingIsANoOpUntilInitAgain) {
    coretest::WriteText(Scripts("m.lua"), "loaded = (loaded or 0) + 1");
    InitScripts();
    manager.Require("m");
    auto fn = manager.GetLuaFunc("require");
    EXPECT_GT(manager.GetMemoryCount(), 0);

    manager.Destroy();
    EXPECT_EQ(manager.luaState(), nullptr);
    EXPECT_FALSE(LuaFileUtils::HasInstance()); // the resolver went with the state
    EXPECT_FALSE(fn->IsAlive());
    EXPECT_NO_THROW(manager.DoString("error('x')", "test"));
    EXPECT_NO_THROW(manager.Require("m"));
    EXPECT_NO_THROW(manager.StepGC());
    EXPECT_EQ(manager.GetMemoryCount(), 0);
    EXPECT_EQ(manager.GetLuaFunc("require"), nullptr);
    EXPECT_TRUE(Utility::DoStringEx("return 1").IsNil());
    manager.Destroy();

    InitScripts();
    manager.Require("m");
    EXPECT_EQ(Global("loaded"), "1");
}

} // namespace
