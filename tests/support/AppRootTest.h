#pragma once
// An engine, the script folders and an AppRoot on a launcher object, with the scripts'
// callbacks made from global script functions and a record of the services AppRoot called.
#include "core/app/AppRootServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "support/EngineLayers.h"
#include "support/HostTest.h"

namespace hosttest {

struct AppRootTest : HostTest {
    std::unique_ptr<engine::Engine> engine;
    engine::Ref<Zor::AppRoot> root;
    std::vector<std::string> services; // what AppRoot asked of the services, in order

    void SetUp() override {
        HostTest::SetUp();
        enginetest::RegisterEngineLayers();
        engine = std::make_unique<engine::Engine>();
        Zor::AppRootServices& s = Zor::AppRootServices::Current();
        s = {};
        s.reportFunnelData = [this](int id, const std::string& a, const std::string& b) {
            services.push_back("report " + std::to_string(id) + " '" + a + "' '" + b + "'");
        };
        s.initDownloader = [this](const std::string& local, const std::string& remote,
                                  const std::string& url) {
            services.push_back("init " + local + " " + remote + " '" + url + "'");
        };
        s.startDownload = [this](bool deamon) {
            services.push_back(deamon ? "start true" : "start false");
        };
        s.destroyDownloader = [this] {
            services.push_back("destroy");
        };
        s.updateBundleLoader = [] {
            Event("bundle");
        };
    }
    void TearDown() override {
        engine.reset();
        Zor::AppRootServices::Current() = {};
        HostTest::TearDown();
    }

    // main.lua in the script folder; the launcher object with its AppRoot (created: awake).
    void Launch(const std::string& mainScript = "Event('main')") {
        coretest::WriteText(Scripts("main.lua"), mainScript);
        engine::GameObject* go = engine::GameObject::Create("Launcher");
        engine::Object::DontDestroyOnLoad(go);
        root = engine::Ref<Zor::AppRoot>(go->AddComponent<Zor::AppRoot>());
        Zor::LuaScriptManager::Instance().DoString(
            "events = {} function Event(e) events[#events + 1] = e end "
            "function onInit() Event('init') end function onStart() Event('start') end "
            "function onUpdate() Event('update') end function onLate() Event('late') end "
            "function onFixed() Event('fixed') end function onDestroy() Event('destroy') end "
            "function onFocus(f) Event('focus ' .. tostring(f)) end",
            "test");
    }
    // Every callback set to its global function above.
    void SetAllCallbacks() {
        root->onInitCallback = Make<Zor::AppRoot::OnInitCallback>("onInit");
        root->onStartCallback = Make<Zor::AppRoot::OnStartCallback>("onStart");
        root->onUpdateCallback = Make<Zor::AppRoot::OnUpdateCallback>("onUpdate");
        root->onLateUpdateCallback = Make<Zor::AppRoot::OnLateUpdateCallback>("onLate");
        root->onFixedUpdateCallback = Make<Zor::AppRoot::OnFixedUpdateCallback>("onFixed");
        root->onDestroyCallback = Make<Zor::AppRoot::OnDestroyCallback>("onDestroy");
        root->onApplicationFocusCallback =
            Make<Zor::AppRoot::OnApplicationFocusCallback>("onFocus", &GlobalBridge::CallBool);
    }
    static void Event(const std::string& e) {
        Zor::LuaScriptManager::Instance().DoString("Event('" + e + "')", "test");
    }
    // The events the scripts recorded, joined by spaces (and cleared).
    static std::string Events() {
        auto v = Zor::Utility::DoStringEx("local s = table.concat(events, ' ') events = {} return s");
        return v.AsString();
    }
    static float GTime() { return engine::Shader::GetGlobalFloat("g_time"); }
};

} // namespace hosttest
