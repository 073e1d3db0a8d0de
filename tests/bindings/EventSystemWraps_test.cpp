// The event system as scripts see it (Engine.EventSystems): the current event system, pointer
// event objects made by scripts and by the event system, their writable fields, raycast results.
// The harness registers the engine's base classes and the event classes, steps a real engine with
// a raycaster over fixed screen rectangles, and gives the cases: es, panel (a hit area at 0..100),
// move(x, y), press(), release().
#include "bindings/DelegateFactory.h"
#include "bindings/Wrap.h"
#include "bindings/engine/EngineWraps.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventSystem.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "script/LuaState.h"
#include "support/LuaCases.h"
#include "support/LuaHarness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

Engine* g_engine = nullptr;

// Hits its object inside a fixed screen rectangle.
class AreaRaycaster final : public BaseRaycaster {
    ZOR_OBJECT(AreaRaycaster, BaseRaycaster, "Test.AreaRaycaster")
public:
    Rect area{0, 0, 100, 100};
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override {
        if (area.Contains(e.position)) {
            RaycastResult r;
            r.gameObject = gameObject();
            r.module = this;
            r.depth = 3;
            r.screenPosition = e.position;
            out.push_back(r);
        }
    }
    const Camera* eventCamera() const override { return nullptr; }
};

luacases::LuaFolderReader g_lua({ZOR_BINDINGS_LUA_DIR});

int Move(lua_State* L) {
    return script::Guard(L, [L] {
        Input::MoveMouse({static_cast<float>(lua_tonumber(L, 1)), static_cast<float>(lua_tonumber(L, 2))});
        g_engine->Step(0.1f);
        return 0;
    });
}
int PressMouse(lua_State* L) {
    Input::PressMouseButton(0);
    return script::Guard(L, [] {
        g_engine->Step(0.1f);
        return 0;
    });
}
int ReleaseMouse(lua_State* L) {
    Input::ReleaseMouseButton(0);
    return script::Guard(L, [] {
        g_engine->Step(0.1f);
        return 0;
    });
}

class EventSystemWrapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        RegisterUiComponents();
        engine = std::make_unique<Engine>();
        g_engine = engine.get();
        state = std::make_unique<script::LuaState>(g_lua.Hook());
        {
            script::Registrar r(*state);
            r.BeginModule(nullptr);
            r.BeginModule("Engine");
            Zor::Engine_ObjectWrap::Register(r);
            Zor::Engine_GameObjectWrap::Register(r);
            Zor::Engine_ComponentWrap::Register(r);
            Zor::Engine_BehaviourWrap::Register(r);
            Zor::Engine_TransformWrap::Register(r);
            r.BeginModule("EventSystems");
            Zor::Engine_EventSystemWrap::Register(r);
            Zor::Engine_BaseEventDataWrap::Register(r);
            Zor::Engine_PointerEventDataWrap::Register(r);
            Zor::Engine_RaycastResultWrap::Register(r);
            Zor::Engine_EventKindWrap::Register(r);
            r.BeginModule("PointerEventData");
            Zor::Engine_PointerEventDataInputButtonWrap::Register(r);
            r.EndModule();
            r.EndModule();
            r.EndModule();
            r.EndModule();
        }
        Zor::DelegateFactory::Init();
        state->Start();
        es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        panel = GameObject::Create("Panel");
        panel->AddComponent<AreaRaycaster>();
        lua_State* L = state->L();
        script::PushEngineObject(L, es);
        lua_setglobal(L, "es");
        script::PushEngineObject(L, panel);
        lua_setglobal(L, "panel");
        lua_register(L, "move", &Move);
        lua_register(L, "press", &PressMouse);
        lua_register(L, "release", &ReleaseMouse);
    }
    void TearDown() override {
        state->Dispose();
        state.reset();
        engine.reset();
        g_engine = nullptr;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<script::LuaState> state;
    EventSystem* es = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(EventSystemWrapsTest, EventSystemFromScripts) {
    luacases::RunLuaCases(*state, "event_system");
}

TEST_F(EventSystemWrapsTest, AScriptsWriteToTheEventSystemsRecordIsSeenByTheHost) {
    Input::MoveMouse({50, 50});
    engine->Step(0.1f);
    state->DoString("local e = es:GetPointerData(-1) e.pointerEnter = nil", "=test");
    EXPECT_FALSE(es->GetPointerData(-1)->pointerEnter);
}

} // namespace
