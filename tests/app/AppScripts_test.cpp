// AppRoot and the small components driven by scripts through the full registration tree, as the
// player sets it up: the scripts get the launcher's components as globals.
#include "HostServices.h"
#include "core/components/FPS.h"
#include "core/components/ShortCutManager.h"
#include "core/components/WindowsScript.h"
#include "engine/core/Input.h"
#include "net/ConnectionManager.h"
#include "script/EngineObjects.h"
#include "support/AppRootTest.h"

using namespace Zor;

namespace {

struct AppScriptsTest : hosttest::AppRootTest {
    void SetUp() override {
        AppRootTest::SetUp();
        zorplayer::InstallHostServices();
        AppRootServices::Current().updateBundleLoader = nullptr;
    }
    void TearDown() override {
        LuaScriptManager::SetRegisterStep({});
        AppRootTest::TearDown();
    }
    // Launches with `main`, the AppRoot as the global `root`, other components as named.
    void LaunchWith(const std::string& main) {
        coretest::WriteText(Scripts("main.lua"), main);
        engine::GameObject* go = engine::GameObject::Create("Launcher");
        root = engine::Ref<AppRoot>(go->AddComponent<AppRoot>());
        Publish("root", root.get());
        Publish("shortcuts", go->AddComponent<ShortCutManager>());
        Publish("windows", go->AddComponent<WindowsScript>());
        Publish("fps", go->AddComponent<FPS>());
        LuaScriptManager::Instance().DoString("events = {} function Event(e) events[#events + 1] = e end",
                                              "test");
    }
    template <typename T> static void Publish(const char* name, T* component) {
        lua_State* L = LuaScriptManager::Instance().luaState()->L();
        script::Stack<T*>::Push(L, component);
        lua_setglobal(L, name);
    }
};

TEST_F(AppScriptsTest, ScriptsSetTheLifecycleCallbacks) {
    LaunchWith(R"(
        Event('main')
        root.onInitCallback = Zor.AppRoot.OnInitCallback(function() Event('init') end)
        root.onStartCallback = function() Event('start') end
        root.onUpdateCallback = Zor.AppRoot.OnUpdateCallback(function(self) Event('update ' .. self.name) end,
                                                             {name = 'self'})
        root.onLateUpdateCallback = function() Event('late') end
        root.onApplicationFocusCallback = function(focus) Event('focus ' .. tostring(focus)) end
        root.onDestroyCallback = function() Event('destroy') end
    )");
    engine->Step(0.02f);
    EXPECT_EQ(Events(), "main init start update self late");
    engine->SetFocus(false);
    EXPECT_EQ(Events(), "focus false");
    EXPECT_EQ(Utility::DoStringEx("return tostring(root == root)").AsString(), "true");
    // The scripts find the component through the engine's object lookup.
    EXPECT_EQ(Utility::DoStringEx(
                  "return tostring(Engine.GameObject.Find('Launcher'):GetComponent('AppRoot') == root "
                  "and root:GetComponent('Zor.AppRoot') == root)")
                  .AsString(),
              "true");
    EXPECT_EQ(Utility::DoStringEx("return tostring(root:GetComponent('Nothing'))").AsString(), "nil");

    // Assigning a new callback releases the replaced one's function.
    LuaScriptManager::Instance().DoString("root.onLateUpdateCallback = function() Event('late 2') end",
                                          "test");
    engine->Step(0.02f);
    EXPECT_EQ(Events(), "update self late 2");
    LuaScriptManager::Instance().DoString("root.onUpdateCallback = nil", "test");
    engine->Step(0.02f);
    EXPECT_EQ(Events(), "late 2");
}

TEST_F(AppScriptsTest, ScriptErrorsReachOpenPanelAndLeaveTheFrameGoing) {
    LaunchWith(R"(
        panels = {}
        function OpenPanel(name, text) panels[#panels + 1] = name .. ': ' .. text end
        root.onInitCallback = function() error("init went wrong") end
        root.onStartCallback = function() Event('start') end
        root.onUpdateCallback = function() Event('update') end
    )");
    engine->Step(0.02f);
    EXPECT_EQ(Events(), "update");
    auto panel = Utility::DoStringEx("return panels[1]").AsString();
    EXPECT_TRUE(panel.starts_with("ExceptionPanel: AppRoot.Start: Exception: ")) << panel;
    EXPECT_NE(panel.find("init went wrong"), std::string::npos) << panel;
}

TEST_F(AppScriptsTest, ShortcutsAndQuitQuestionFromScripts) {
    LaunchWith(R"(
        shortcuts:RegisterShortCut('save', Engine.KeyCode.S, false, true, false,
                                   Zor.KeyDownCallback(function() Event('save') end))
        shortcuts:RegisterShortCut('save again', Engine.KeyCode.S, false, true, false,
                                   function() Event('save 2') end)
        found = shortcuts:FindShortCut(Engine.KeyCode.S, false, true, false)
        missing = shortcuts:FindShortCut(Engine.KeyCode.S, false, false, false)
        windows.onReqQuitCallback = Zor.WindowsScript.OnReqQuitCallback(function()
            Event('asked') Zor.WindowsScript.IsWantsToQuit = true end)
    )");
    engine->Step(0.02f);
    EXPECT_EQ(Global("found.name"), "save again");
    EXPECT_EQ(Global("missing"), "nil");
    WindowsScript::SetIsWantsToQuit(false);
    auto* windows = root->gameObject()->GetComponent<WindowsScript>();
    EXPECT_TRUE(windows->WantsToQuit());
    EXPECT_TRUE(windows->WantsToQuit());
    EXPECT_EQ(Events(), "asked");

    engine::Input::PressKey(engine::KeyCode::RightControl);
    engine->Step(0.02f);
    engine::Input::PressKey(engine::KeyCode::S);
    engine->Step(0.02f);
    EXPECT_EQ(Events(), "save 2");
    WindowsScript::SetIsWantsToQuit(false);
}

TEST_F(AppScriptsTest, ScriptsAddTheHostComponentsByTypeName) {
    LaunchWith(R"(
        local go = Engine.GameObject.Create('Added')
        added = {}
        for _, name in ipairs({'Zor.ConnectionManager', 'Zor.HttpGetRequest', 'Zor.I18N', 'Zor.ShortCutManager',
                               'Zor.WindowsScript', 'Zor.FPS', 'Zor.ObjectLoadManager', 'Zor.AsyncImageLoadManager',
                               'Zor.AsyncImage'}) do
            local c = go:AddComponent(name)
            added[#added + 1] = tostring(c ~= nil and go:GetComponent(name) == c)
        end
        added = table.concat(added, ' ')
    )");
    engine->Step(0.02f);
    EXPECT_EQ(Global("added"), "true true true true true true true true true");
    auto* go = engine::GameObject::Find("Added");
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<ConnectionManager>(), nullptr);
}

} // namespace
