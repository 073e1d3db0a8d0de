// The UI classes scripts see (Zor.UIRoot, Zor.PanelBehaviour, Zor.UIModuleBase, Zor.UIUtil,
// Zor.PanelLayerEnum), on a state made as the host makes it (the registration tree, the callback
// factory, start) over an engine the cases step. Globals from the harness: step(n); makePanel(name)
// (a panel under the UI root, not yet attached: Root/OkBtn a button with an image, Root/Title a
// text, Root/Server a drop-down, Root/Sound a toggle); clickOn(component) (a click over the
// component's centre replayed from an input script as the player replays its input file); logged(level,
// text); dropdownCount(d), dropdownText(d, i) (option i from 1).
#include "InputScript.h"
#include "PanelsFixture.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "engine/ui/text/Text.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "script/Stack.h"
#include "support/LuaCases.h"
#include "support/LuaHarness.h"
#include "ui/UIUtil.h"

namespace uipanels {
namespace {

engine::Engine* g_engine = nullptr;

luacases::LuaFolderReader g_lua({ZOR_UI_LUA_DIR, ZOR_BINDINGS_LUA_DIR});

template <typename T> T* AddUnder(engine::Transform* parent, const std::string& name) {
    return PanelsTest::MakeRect(name, parent, {160, 60})->gameObject()->AddComponent<T>();
}

int MakePanelFromTemplate(lua_State* L) {
    return script::Guard(L, [L] {
        Zor::PanelBehaviour* panel = PanelsTest::MakePanel(script::Stack<std::string>::Read(L, 1));
        panel->gameObject()->AddComponent<engine::GraphicRaycaster>();
        engine::RectTransform* content = panel->Root();
        auto* button = AddUnder<engine::Button>(content, "OkBtn");
        auto* image = button->gameObject()->AddComponent<engine::Image>();
        button->SetTargetGraphic(image);
        AddUnder<engine::Text>(content, "Title")->transform()->SetLocalPosition({0, 100, 0});
        AddUnder<engine::Dropdown>(content, "Server")->transform()->SetLocalPosition({0, 200, 0});
        AddUnder<engine::Toggle>(content, "Sound")->transform()->SetLocalPosition({0, -200, 0});
        script::PushEngineObject(L, panel);
        return 1;
    });
}

// A click replayed as the player replays an input file: the mouse moved over the centre of the
// component and pressed at once, released a frame later.
int ClickOn(lua_State* L) {
    return script::Guard(L, [L] {
        auto* target = script::Stack<engine::Component*>::Read(L, 1);
        auto* rect = engine::Cast<engine::RectTransform>(target->transform());
        engine::Canvas* canvas = engine::Canvas::NearestCanvas(rect);
        const engine::Vector2 point = engine::RectTransformUtility::WorldToScreenPoint(
            canvas ? canvas->eventCamera() : nullptr, Zor::UIUtil::ClearPivotOffset(rect));
        const double now = engine::Time::unscaledTime();
        const std::string text = engine::Format("{0} move {1} {2}\n{0} press left\n{3} release left\n", now,
                                                point.x, point.y, now + 0.1);
        std::string error;
        std::optional<zorplayer::InputScript> input = zorplayer::InputScript::Parse(text, error);
        if (!input) {
            throw std::runtime_error(error);
        }
        while (!input->done()) {
            input->FeedUntil(engine::Time::unscaledTime());
            g_engine->Step(0.1f);
        }
        return 0;
    });
}

int DropdownCount(lua_State* L) {
    return script::Guard(L, [L] {
        auto* dropdown = script::Stack<engine::Dropdown*>::Read(L, 1);
        lua_pushinteger(L, static_cast<lua_Integer>(dropdown->options().size()));
        return 1;
    });
}

int DropdownText(lua_State* L) {
    return script::Guard(L, [L] {
        auto* dropdown = script::Stack<engine::Dropdown*>::Read(L, 1);
        auto index = static_cast<std::size_t>(script::Stack<int>::Read(L, 2) - 1);
        script::Stack<std::string>::Push(L, dropdown->options().at(index).text);
        return 1;
    });
}

struct UiScriptsTest : PanelsTest {
    void SetUp() override {
        PanelsTest::SetUp();
        g_engine = engine.get();
        MakeRoot();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        state = std::make_unique<script::LuaState>(g_lua.Hook());
        Zor::LuaBinder::Bind(*state);
        Zor::DelegateFactory::Init();
        state->Start();
        lua_State* L = state->L();
        luacases::RegisterStep(L, engine.get());
        lua_register(L, "makePanel", &MakePanelFromTemplate);
        lua_register(L, "clickOn", &ClickOn);
        luacases::RegisterLogged(L, &log);
        lua_register(L, "dropdownCount", &DropdownCount);
        lua_register(L, "dropdownText", &DropdownText);
    }
    void TearDown() override {
        state.reset();
        g_engine = nullptr;
        PanelsTest::TearDown();
    }
    engine::LogCapture log;
    std::unique_ptr<script::LuaState> state;
};

TEST_F(UiScriptsTest, PanelsFromScripts) {
    luacases::RunLuaCases(*state, "ui_panels");
}

TEST_F(UiScriptsTest, WidgetAccessFromScripts) {
    luacases::RunLuaCases(*state, "widget_access");
}

TEST_F(UiScriptsTest, ImageEffectsAndSmallWidgetsFromScripts) {
    luacases::RunLuaCases(*state, "image_effects");
}

TEST_F(UiScriptsTest, ModelViewsAndHostWidgetPathsFromScripts) {
    luacases::RunLuaCases(*state, "model_views");
}

} // namespace
} // namespace uipanels
