// Utility and AppConst as the game scripts call them: a script state made the way the host makes
// it (native modules, the registration tree, the callback factory, start), the persistent data
// root in a temporary folder, and the Lua cases under lua/.
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "core/components/LittleGameLauncher.h"
#include "core/config/SimpleConfig.h"
#include "core/package/FilePackage.h"
#include "core/script/LuaFileUtils.h"
#include "core/script/LuaScriptManager.h"
#include "engine/core/Engine.h"
#include "script/Guard.h"
#include "script/Stack.h"
#include "support/CoreTest.h"
#include "support/EngineLayers.h"
#include "support/LuaCases.h"
#include "support/LuaHarness.h"

#include <gtest/gtest.h>

namespace {

class CoreWrapsTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        coretest::CoreTest::SetUp();
        enginetest::RegisterEngineLayers();
        engine = std::make_unique<engine::Engine>();
        Zor::LuaFileUtils::Dispose();
        Zor::LuaFileUtils::Instance().AddSearchPath(ZOR_CORE_WRAPS_LUA_DIR, false);
        Zor::LuaFileUtils::Instance().AddSearchPath(ZOR_BINDINGS_LUA_DIR, false);
        Zor::LuaScriptManager::Instance().Init([](script::LuaState& state) {
            Zor::LuaBinder::Bind(state);
            Zor::DelegateFactory::Init();
        });
        lua_State* L = state().L();
        luacases::RegisterLogged(L, &log);
        luacases::RegisterHolds(L);
        std::string root = Persistent("");
        root.pop_back();
        lua_pushlstring(L, root.data(), root.size());
        lua_setglobal(L, "PERSISTENT");
    }
    void TearDown() override {
        Zor::LuaScriptManager::Instance().Destroy();
        Zor::LuaFileUtils::Dispose();
        engine.reset();
        coretest::CoreTest::TearDown();
    }
    script::LuaState& state() { return *Zor::LuaScriptManager::Instance().luaState(); }

    std::unique_ptr<engine::Engine> engine;
    engine::LogCapture log;
};

TEST_F(CoreWrapsTest, UtilityFromScripts) {
    // A package holding one script, opened the way the host opens lua.pak.
    std::filesystem::create_directories(Persistent(""));
    {
        Zor::FilePackage pak(Persistent("lua.pak"), Zor::FileAccess::ReadWrite);
        const std::vector<std::uint8_t> packed{'r', 'e', 't', 0, 'x'};
        pak.UpdateFile(Zor::Utility::RelativePathToHash("lua64/packed.lua"), Zor::Utility::GetCRC32(packed),
                       packed);
    }
    Zor::FilePackageManager::Instance().AddPackage(Persistent("lua.pak"), Zor::FileAccess::Read);
    luacases::RunLuaCases(state(), "utility");
}

TEST_F(CoreWrapsTest, ConfigWrittenByAScriptIsTheHostsConfig) {
    state().DoString(
        "Zor.Utility.WriteAppConfig('Language', 'en') Zor.Utility.WriteAppConfig('Update', 'true')", "=test");
    EXPECT_EQ(coretest::ReadText(Persistent("config.ini")), "Language = en\nUpdate = true\n");
    EXPECT_EQ(Zor::Utility::GetLangs(), "en");
    EXPECT_TRUE(Zor::Utility::s_appConfig().GetBoolean("Update", false));
}

TEST_F(CoreWrapsTest, AScriptLearnsThatItsConfigWriteFailed) {
    // A folder where config.ini should be: the new text cannot take its place.
    std::filesystem::create_directories(Persistent("config.ini"));
    EXPECT_FALSE(
        state().DoStringResult("return Zor.Utility.WriteAppConfig('Language', 'en')", "=test").AsBool());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SimpleConfig:Save Failed!!"));
}

// A mini game a script placed, opened from the script; its result reaches the script's callback,
// and destroying the game releases the script function.
TEST_F(CoreWrapsTest, LittleGameStartOpensAPlacedGameWhoseResultReachesTheScript) {
    engine::GameObject* go = engine::GameObject::Create("Placed");
    auto* launcher = go->AddComponent<LittleGame::LittleGameLauncher>();
    engine::GameObject::Create("Plain");
    state().DoString(R"(
        function OnOver(result) RESULT = result end
        Zor.Utility.LittleGameStart(nil, nil, "x")
        Zor.Utility.LittleGameStart(Engine.GameObject.Find("Plain"), nil, "x")
        Zor.Utility.LittleGameStart(Engine.GameObject.Find("Placed"), LittleGame.OnGameOverCallback(OnOver), "a||b")
    )",
                     "=test");
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "LittleGameStart: MiniGame Have not <LittleGameLauncher> cmp, please check!!!"));
    EXPECT_TRUE(launcher->isRunning);
    launcher->OnGameOver("won");
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(state().DoStringResult("return RESULT", "=test").AsString(), "won");
    EXPECT_EQ(state().DoStringResult("return holds(OnOver)", "=test").AsNumber(), 1);
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(state().DoStringResult("return holds(OnOver)", "=test").AsNumber(), 0);
}

TEST_F(CoreWrapsTest, AppConstFromScripts) {
    luacases::RunLuaCases(state(), "appconst");
}

TEST_F(CoreWrapsTest, AppConstWrittenByAScriptIsWhatTheHostReads) {
    state().DoString("Zor.AppConst.LuaPackFileName = 'other.pak' Zor.AppConst.DebugMode = true", "=test");
    EXPECT_EQ(Zor::AppConst::Get().LuaPackFileName, "other.pak");
    EXPECT_TRUE(Zor::AppConst::Get().DebugMode);
}

} // namespace
