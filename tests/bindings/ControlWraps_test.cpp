// The controls as scripts see them (Engine.UI): a button's click event with script listeners,
// removal by the same function, the nil-instance error once the button is gone; toggles, sliders
// and scrollbars with their value events. The harness steps a real engine with an event system
// and a raycaster over the object `panel` (hit at 0..100), which carries a Button; it gives the
// cases: button, toggle, slider, scrollbar, field, dropdown, click(x, y), destroy(obj).
#include "bindings/CallbackConstructor.h"
#include "bindings/Callbacks.h"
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
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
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
class PanelRaycaster final : public BaseRaycaster {
    ZOR_OBJECT(PanelRaycaster, BaseRaycaster, "Test.PanelRaycaster")
public:
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override {
        if (Rect(0, 0, 100, 100).Contains(e.position)) {
            RaycastResult r;
            r.gameObject = gameObject();
            r.module = this;
            out.push_back(r);
        }
    }
    const Camera* eventCamera() const override { return nullptr; }
};

luacases::LuaFolderReader g_lua({ZOR_BINDINGS_LUA_DIR});

int Click(lua_State* L) {
    const Vector2 p{static_cast<float>(lua_tonumber(L, 1)), static_cast<float>(lua_tonumber(L, 2))};
    return script::Guard(L, [p] {
        Input::MoveMouse(p);
        Input::PressMouseButton(0);
        g_engine->Step(0.1f);
        Input::ReleaseMouseButton(0);
        g_engine->Step(0.1f);
        return 0;
    });
}
int DestroyNow(lua_State* L) {
    Object* o = script::Stack<Object*>::Read(L, 1);
    return script::Guard(L, [o] {
        Object::DestroyImmediate(o);
        return 0;
    });
}

template <typename Tag> void Constructor(script::Registrar& r, const char* name) {
    r.RegFunction(name, &Zor::ConstructCallback<Tag>);
}

class ControlWrapsTest : public ::testing::Test {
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
            r.BeginModule("UI");
            Zor::Engine_SelectableWrap::Register(r);
            Zor::Engine_ButtonWrap::Register(r);
            Zor::Engine_ToggleWrap::Register(r);
            Zor::Engine_SliderWrap::Register(r);
            Zor::Engine_ScrollbarWrap::Register(r);
            Zor::Engine_InputFieldWrap::Register(r);
            Zor::Engine_DropdownWrap::Register(r);
            r.BeginModule("Button");
            Zor::Engine_ButtonClickedEventWrap::Register(r);
            r.EndModule();
            r.BeginModule("Toggle");
            Zor::Engine_ToggleEventWrap::Register(r);
            r.EndModule();
            r.BeginModule("Slider");
            Zor::Engine_SliderEventWrap::Register(r);
            Zor::Engine_SliderDirectionWrap::Register(r);
            r.EndModule();
            r.BeginModule("Scrollbar");
            Zor::Engine_ScrollEventWrap::Register(r);
            r.EndModule();
            r.BeginModule("InputField");
            Zor::Engine_OnChangeEventWrap::Register(r);
            Zor::Engine_SubmitEventWrap::Register(r);
            Zor::Engine_InputFieldContentTypeWrap::Register(r);
            r.EndModule();
            r.BeginModule("Dropdown");
            Zor::Engine_DropdownEventWrap::Register(r);
            Zor::Engine_DropdownOptionDataWrap::Register(r);
            r.EndModule();
            r.EndModule();
            r.EndModule();
            r.BeginModule("Callbacks");
            Constructor<Zor::Callbacks::Action_Tag>(r, "Action");
            Constructor<Zor::Callbacks::Action_bool_Tag>(r, "Action_bool");
            Constructor<Zor::Callbacks::Action_float_Tag>(r, "Action_float");
            Constructor<Zor::Callbacks::Action_int_Tag>(r, "Action_int");
            Constructor<Zor::Callbacks::Action_string_Tag>(r, "Action_string");
            r.EndModule();
            r.EndModule();
        }
        Zor::DelegateFactory::Init();
        state->Start();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* panel = GameObject::Create("Panel");
        panel->AddComponent<PanelRaycaster>();
        lua_State* L = state->L();
        script::PushEngineObject(L, panel->AddComponent<Button>());
        lua_setglobal(L, "button");
        script::PushEngineObject(L, GameObject::Create("Toggle")->AddComponent<Toggle>());
        lua_setglobal(L, "toggle");
        script::PushEngineObject(L, GameObject::Create("Slider")->AddComponent<Slider>());
        lua_setglobal(L, "slider");
        script::PushEngineObject(L, GameObject::Create("Scrollbar")->AddComponent<Scrollbar>());
        lua_setglobal(L, "scrollbar");
        script::PushEngineObject(L, GameObject::Create("Field")->AddComponent<InputField>());
        lua_setglobal(L, "field");
        script::PushEngineObject(L, GameObject::Create("Dropdown")->AddComponent<Dropdown>());
        lua_setglobal(L, "dropdown");
        lua_register(L, "click", &Click);
        lua_register(L, "destroy", &DestroyNow);
    }
    void TearDown() override {
        state->Dispose();
        state.reset();
        engine.reset();
        g_engine = nullptr;
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<script::LuaState> state;
};

TEST_F(ControlWrapsTest, ControlsFromScripts) {
    luacases::RunLuaCases(*state, "controls");
}

} // namespace
