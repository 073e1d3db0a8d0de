#include "support/AppRootTest.h"

#include <cmath>

using namespace Zor;
using engine::LogType;

namespace {

using AppRootTest = hosttest::AppRootTest;

std::vector<std::string>* Record(lua_State* L) {
    return static_cast<std::vector<std::string>*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// note(text): a line in the record.
int Note(lua_State* L) {
    Record(L)->push_back(luaL_checkstring(L, 1));
    return 0;
}

// The finalizer of a value that lives as long as the state: runs when the state is closed.
int NoteStateClosed(lua_State* L) {
    Record(L)->push_back("state closed, " + std::to_string(FilePackageManager::Instance().packageCount()) +
                         " package open");
    return 0;
}

TEST_F(AppRootTest, CreationThenFirstFrameOrder) {
    engine::LogCapture log;
    Launch();
    ASSERT_NE(LuaScriptManager::Instance().luaState(), nullptr);
    EXPECT_EQ(services, (std::vector<std::string>{"report 107 '' ''", "report 108 '' ''"}));
    EXPECT_EQ(FilePackageManager::Instance().packageCount(), 1u);
    EXPECT_EQ(LuaFileUtils::Instance().searchPaths(),
              (std::vector<std::string>{Utility::GetRuntimeDownloadPath(), Utility::GetRuntimeLuaPath()}));
    EXPECT_EQ(root->runtimeLuaFolderNameInPak(), "lua64");
    SetAllCallbacks();

    engine->Step(0.02f);
    EXPECT_EQ(Events(), "main init start fixed bundle update late");
    engine->Step(0.02f);
    EXPECT_EQ(Events(), "fixed bundle update late");
    engine->SetFocus(false);
    engine->SetFocus(true);
    EXPECT_EQ(Events(), "focus false focus true");

    auto messages = log.Messages(LogType::Log);
    auto init = std::find(messages.begin(), messages.end(), "AppRoot:Init");
    auto start = std::find(messages.begin(), messages.end(), "AppRoot:StartGame");
    EXPECT_TRUE(init < start && start != messages.end());
    EXPECT_EQ(log.Count(LogType::Exception), 0u);
}

TEST_F(AppRootTest, UnsetCallbacksAreSkippedSilently) {
    engine::LogCapture log;
    Launch();
    engine->Steps(3, 0.1f);
    engine->SetFocus(false);
    engine->Quit();
    EXPECT_EQ(log.Count(LogType::Exception), 0u);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_NEAR(GTime(), 0.3f, 1e-5);
    EXPECT_EQ(services.back(), "destroy");
}

TEST_F(AppRootTest, FailuresStopTheRestOfTheirStep) {
    struct Case {
        std::string main;
        std::string failing; // the callback set to a failing function
        std::string events;  // of the first frame
        bool exception;
    } cases[] = {
        {"Event('main')", "", "main init start bundle update", false},
        {"Event('main') error('main broke')", "", "main bundle update", true},
        {"Event('main') require('nowhere')", "", "main bundle update", true},
        {"Event('main')", "init", "main bundle update", true},
        {"Event('main')", "start", "main init bundle update", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main + " / " + c.failing);
        engine::LogCapture log;
        Launch(c.main);
        LuaScriptManager::Instance().DoString("function fail() error('callback broke') end", "test");
        root->onInitCallback = Make<AppRoot::OnInitCallback>(c.failing == "init" ? "fail" : "onInit");
        root->onStartCallback = Make<AppRoot::OnStartCallback>(c.failing == "start" ? "fail" : "onStart");
        root->onUpdateCallback = Make<AppRoot::OnUpdateCallback>("onUpdate");
        engine->Step(0.02f);
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(log.Count(LogType::Exception), c.exception ? 1u : 0u);
        engine::Object::DestroyImmediate(root->gameObject());
    }
}

TEST_F(AppRootTest, ShaderTimeAdvancesWithScaledTimeAndWrapsAt90) {
    struct Case {
        float before, dt, timeScale, after;
    } cases[] = {
        {89.99f, 0.02f, 1, 0.01f}, {89.5f, 0.5f, 1, 90.0f}, {10, 0.5f, 0, 10},
        {0, 0.1f, 2, 0.2f},        {90, 0.25f, 1, 0.25f},
    };
    Launch();
    engine->Step(0.0f); // first frame: Start
    for (const auto& c : cases) {
        engine::Time::SetTimeScale(c.timeScale);
        AppRoot::_shaderTime() = c.before;
        engine->Step(c.dt);
        EXPECT_NEAR(GTime(), c.after, 1e-4) << c.before << " + " << c.dt << " x " << c.timeScale;
        EXPECT_EQ(GTime(), AppRoot::_shaderTime());
    }
    engine::Time::SetTimeScale(1);
    AppRoot::_shaderTime() = 89.5f;
    engine->Step(0.5f);
    EXPECT_EQ(GTime(), 90.0f); // exactly 90 is not wrapped

    // An update callback that fails skips that frame's advance.
    LuaScriptManager::Instance().DoString("function fail() error('update broke') end", "test");
    root->onUpdateCallback = hosttest::AppRootTest::Make<AppRoot::OnUpdateCallback>("fail");
    AppRoot::_shaderTime() = 5;
    engine->Step(0.5f);
    EXPECT_EQ(AppRoot::_shaderTime(), 5.0f);
}

TEST_F(AppRootTest, OnlyExceptionsReachOpenPanelAsPlainStrings) {
    Launch();
    LuaScriptManager::Instance().DoString(
        "panels = {} function OpenPanel(name, text) panels[#panels + 1] = name .. '|' .. text end", "test");
    const std::string nasty = "it's \"quoted\" \\ back\\slash ]] end) os.exit(1) --[[";
    engine::Log::Error("error line");
    engine::Log::Warning("warning line");
    engine::Log::Assert("assert line");
    engine::Log::Info("info line");
    engine::Log::Exception(nasty, "at frame 1\nat frame 2");

    auto count = Utility::DoStringEx("return #panels");
    ASSERT_EQ(count.AsNumber(), 1);
    EXPECT_EQ(Utility::DoStringEx("return panels[1]").AsString(),
              "ExceptionPanel|" + nasty + "\nat frame 1\nat frame 2");

    // A failing OpenPanel is an error line, not another exception; the hook is not re-entered.
    engine::LogCapture log;
    LuaScriptManager::Instance().DoString("function OpenPanel() error('panel broke') end", "test");
    engine::Log::Exception("second", "trace");
    EXPECT_TRUE(log.Contains(LogType::Error, "OnLogMessageReceived:second\ntrace"));
    EXPECT_TRUE(log.Contains(LogType::Error, "panel broke"));
    EXPECT_EQ(log.Count(LogType::Exception), 1u);

    // Without a function (or a state), only the error line.
    log.Clear();
    LuaScriptManager::Instance().DoString("OpenPanel = 42", "test");
    engine::Log::Exception("third", "");
    LuaScriptManager::Instance().Destroy();
    engine::Log::Exception("fourth", "");
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

TEST_F(AppRootTest, QuitThenDestroyRunsTheDestroyCallbackTwiceAndReleasesEverything) {
    Launch();
    // The destroy callback writes a file: its second run comes after the state is gone.
    LuaScriptManager::Instance().DoString(
        "DestroyLog = '" + Path("destroy.log") +
            "' function onDestroy() "
            "local f = io.open(DestroyLog, 'a') f:write('destroy ') f:close() end",
        "test");
    SetAllCallbacks();
    engine->Step(0.02f);
    std::vector<std::shared_ptr<script::LuaFunction>> functions;
    for (const auto& cb :
         {root->onInitCallback.Erased(), root->onStartCallback.Erased(), root->onUpdateCallback.Erased(),
          root->onLateUpdateCallback.Erased(), root->onFixedUpdateCallback.Erased(),
          root->onDestroyCallback.Erased(), root->onApplicationFocusCallback.Erased()})
        functions.push_back(cb->BridgeAt(0)->func);

    services.clear();
    engine->Quit();

    EXPECT_EQ(coretest::ReadText(Path("destroy.log")), "destroy destroy ");
    EXPECT_EQ(services, (std::vector<std::string>{"destroy"}));
    EXPECT_EQ(LuaScriptManager::Instance().luaState(), nullptr);
    EXPECT_EQ(FilePackageManager::Instance().packageCount(), 0u);
    EXPECT_FALSE(LuaFileUtils::HasInstance());
    for (const auto& fn : functions) {
        EXPECT_FALSE(fn->IsAlive());
        EXPECT_EQ(fn->State(), nullptr);
    }
}

TEST_F(AppRootTest, DestroyTearsDownInItsOrder) {
    Launch();
    lua_State* L = LuaScriptManager::Instance().luaState()->L();
    lua_pushlightuserdata(L, &services);
    lua_pushcclosure(L, &Note, 1);
    lua_setglobal(L, "note");
    lua_newuserdata(L, 1);
    lua_newtable(L);
    lua_pushlightuserdata(L, &services);
    lua_pushcclosure(L, &NoteStateClosed, 1);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "lastsUntilTheStateCloses");
    LuaScriptManager::Instance().DoString("function onDestroy() note('destroy callback') end", "test");
    SetAllCallbacks();
    AppRootServices::Current().destroyDownloader = [this] {
        services.push_back(std::string("downloader destroyed, ") +
                           (LuaScriptManager::Instance().luaState() ? "a state" : "no state") + ", " +
                           std::to_string(FilePackageManager::Instance().packageCount()) + " package open");
    };
    engine->Step(0.02f);
    const std::shared_ptr<script::LuaFunction> destroyFunction =
        root->onDestroyCallback.Erased()->BridgeAt(0)->func;
    services.clear();

    engine->Quit();
    // The scripts' callback (once at the quit, once at the destroy), then the script state (the
    // package still open while it closes), the packages, the downloader; the callbacks' functions
    // are released last, once the state that held them is gone.
    EXPECT_EQ(services, (std::vector<std::string>{"destroy callback", "destroy callback",
                                                  "state closed, 1 package open",
                                                  "downloader destroyed, no state, 0 package open"}));
    EXPECT_FALSE(destroyFunction->IsAlive());
}

TEST_F(AppRootTest, MicroClientDownloaderAndLenientBooleans) {
    const std::string persist = Utility::GetRuntimePersistentDataPath();
    const std::string init = "init " + persist + "/filelist.txt " + persist + "/download/filelist.txt";
    struct Case {
        const char* config;
        std::vector<std::string> started; // between the two reports
        bool error;
    } cases[] = {
        {"", {}, false},
        {"UseMicroClient = false", {}, false},
        {"UseMicroClient = TRUE\nPatchBaseUrl = http://cdn/p",
         {init + " 'http://cdn/p'", "start true"},
         false},
        {"UseMicroClient = true\nMicroClientDeamonDownload = False", {init + " ''", "start false"}, false},
        {"UseMicroClient = true\nMicroClientDeamonDownload = yes", {init + " ''", "start true"}, true},
        {"UseMicroClient = maybe", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        Utility::ResetForTests();
        coretest::WriteText(Persistent("config.ini"), c.config);
        services.clear();
        engine::LogCapture log;
        Launch();
        std::vector<std::string> expected{"report 107 '' ''"};
        expected.insert(expected.end(), c.started.begin(), c.started.end());
        expected.push_back("report 108 '' ''");
        EXPECT_EQ(services, expected);
        EXPECT_EQ(log.Count(LogType::Error), c.error ? 1u : 0u);
        EXPECT_NE(LuaScriptManager::Instance().luaState(), nullptr);
        engine::Object::DestroyImmediate(root->gameObject());
    }
}

} // namespace
