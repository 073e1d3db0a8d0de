#pragma once
// An engine with a running script state (no AppRoot) and one object for the component under test.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "support/EngineLayers.h"
#include "support/HostTest.h"

namespace hosttest {

struct ComponentTest : HostTest {
    std::unique_ptr<engine::Engine> engine;
    engine::GameObject* go = nullptr;

    void SetUp() override {
        HostTest::SetUp();
        enginetest::RegisterEngineLayers();
        engine = std::make_unique<engine::Engine>();
        InitScripts();
        Zor::LuaScriptManager::Instance().DoString(
            "events = {} function Event(e) events[#events + 1] = e end", "test");
        go = engine::GameObject::Create("Host");
    }
    void TearDown() override {
        engine.reset();
        HostTest::TearDown();
    }
    // A global script function recording `event` when called.
    static void Define(const std::string& fn, const std::string& event) {
        Zor::LuaScriptManager::Instance().DoString(
            "function " + fn + "(...) Event('" + event + "' .. table.concat({...}, ',')) end", "test");
    }
    static std::string Events() {
        auto v = Zor::Utility::DoStringEx("local s = table.concat(events, ' ') events = {} return s");
        return v.AsString();
    }
};

} // namespace hosttest
