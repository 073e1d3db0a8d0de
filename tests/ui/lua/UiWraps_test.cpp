// The UI layer's classes as game scripts use them, on a state made the way the host makes it (the
// registration tree, the callback factory, start) over an engine with the UI layer and an event
// system. Globals from the harness: es (the event system), step(n, dt), logged(level, text),
// holds(function or table): the host's holds on it, send(object, "down" | "up" | "click"),
// newList(width, height): a scroll list hit everywhere, mouse(x, y, down): the mouse's state,
// newItemList([type name]): an item list with a template.
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "core/script/LuaFileUtils.h"
#include "core/script/LuaScriptManager.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "resources/AssetBundleLoadManager.h"
#include "resources/AssetLoadManager.h"
#include "resources/ObjectLoadManager.h"
#include "resources/ResourceComponents.h"
#include "resources/ResourceFileDownloadManager.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "script/Stack.h"
#include "support/BundleBuilder.h"
#include "support/CoreTest.h"
#include "support/EngineLayers.h"
#include "support/LuaCases.h"
#include "support/LuaHarness.h"
#include "ui/UiComponents.h"
#include "ui/lists/UIItemList.h"
#include "ui/scroll/UIScrollList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// Hits its own object wherever the pointer is.
class WholeScreenRaycaster final : public engine::BaseRaycaster {
    ZOR_OBJECT(WholeScreenRaycaster, engine::BaseRaycaster, "Test.WholeScreenRaycaster")
public:
    void Raycast(const engine::PointerEventData& e, std::vector<engine::RaycastResult>& out) override {
        engine::RaycastResult r;
        r.gameObject = gameObject();
        r.module = this;
        r.screenPosition = e.position;
        out.push_back(r);
    }
    const engine::Camera* eventCamera() const override { return nullptr; }
};

// newList(width, height): a scroll list of that size, hit everywhere, with an item template.
int NewList(lua_State* L) {
    const engine::Vector2 size{static_cast<float>(lua_tonumber(L, 1)),
                               static_cast<float>(lua_tonumber(L, 2))};
    return script::Guard(L, [L, size] {
        auto* go = engine::GameObject::Create("List");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        go->AddComponent<WholeScreenRaycaster>();
        auto* item = engine::GameObject::Create("Item")->AddComponent<engine::RectTransform>();
        item->SetParent(go->transform(), false);
        item->gameObject()->SetActive(false);
        auto* list = go->AddComponent<Zor::UIScrollList>();
        list->_itemTemplate = item;
        script::PushEngineObject(L, list);
        return 1;
    });
}

// newItemList([type name]): an item list (of that registered type, UIItemList by default) with an
// item template.
int NewItemList(lua_State* L) {
    return script::Guard(L, [L] {
        const std::string type =
            lua_gettop(L) > 0 ? script::Stack<std::string>::Read(L, 1) : "Zor.UIItemList";
        std::unique_ptr<engine::Component> made = engine::TypeRegistry::Create(type);
        auto* list = engine::Cast<Zor::UIItemList>(made.get());
        if (!list) {
            throw std::runtime_error("newItemList: " + type + " is no item list");
        }
        engine::GameObject::Create("ItemList")->AddComponent(std::move(made));
        list->SetTemplate(engine::GameObject::Create("Item"));
        script::PushEngineObject(L, list);
        return 1;
    });
}

// mouse(x, y, down): moves the mouse there with the left button held or not.
int Mouse(lua_State* L) {
    const engine::Vector2 p{static_cast<float>(lua_tonumber(L, 1)), static_cast<float>(lua_tonumber(L, 2))};
    const bool down = lua_toboolean(L, 3);
    return script::Guard(L, [p, down] {
        engine::Input::MoveMouse(p);
        if (down && !engine::Input::GetMouseButton(0)) {
            engine::Input::PressMouseButton(0);
        } else if (!down && engine::Input::GetMouseButton(0)) {
            engine::Input::ReleaseMouseButton(0);
        }
        return 0;
    });
}
engine::Engine* g_engine = nullptr;

int Step(lua_State* L) {
    return script::Guard(L, [L] {
        const int frames = lua_gettop(L) > 0 ? static_cast<int>(lua_tonumber(L, 1)) : 1;
        const float dt = lua_gettop(L) > 1 ? static_cast<float>(lua_tonumber(L, 2)) : 0.1f;
        g_engine->Steps(frames, dt);
        return 0;
    });
}

// send(object, kind): a pointer event of that kind ("down", "up", "click") to every handler on it.
int Send(lua_State* L) {
    auto* go = script::Stack<engine::GameObject*>::Read(L, 1);
    const std::string kind = script::Stack<std::string>::Read(L, 2);
    return script::Guard(L, [go, kind] {
        engine::PointerEventData e(engine::EventSystem::current());
        const engine::EventKind k = kind == "down" ? engine::EventKind::PointerDown
                                    : kind == "up" ? engine::EventKind::PointerUp
                                                   : engine::EventKind::PointerClick;
        engine::ExecuteEvents::Execute(go, e, k);
        return 0;
    });
}

class UiWrapsTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        coretest::CoreTest::SetUp();
        enginetest::RegisterEngineLayers();
        Zor::RegisterUiComponents();
        engine = std::make_unique<engine::Engine>();
        g_engine = engine.get();
        Zor::LuaFileUtils::Dispose();
        Zor::LuaFileUtils::Instance().AddSearchPath(ZOR_UI_LUA_DIR, false);
        Zor::LuaFileUtils::Instance().AddSearchPath(ZOR_BINDINGS_LUA_DIR, false);
        Zor::LuaScriptManager::Instance().Init([](script::LuaState& state) {
            Zor::LuaBinder::Bind(state);
            Zor::DelegateFactory::Init();
        });
        lua_State* L = state().L();
        auto* es = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        script::PushEngineObject(L, es);
        lua_setglobal(L, "es");
        lua_register(L, "step", &Step);
        luacases::RegisterLogged(L, &log);
        lua_register(L, "send", &Send);
        lua_register(L, "newList", &NewList);
        lua_register(L, "mouse", &Mouse);
        lua_register(L, "newItemList", &NewItemList);
        luacases::RegisterHolds(L);
    }
    void TearDown() override {
        Zor::LuaScriptManager::Instance().Destroy();
        Zor::LuaFileUtils::Dispose();
        engine.reset();
        g_engine = nullptr;
        engine::Input::Reset();
        coretest::CoreTest::TearDown();
    }
    script::LuaState& state() { return *Zor::LuaScriptManager::Instance().luaState(); }

    std::unique_ptr<engine::Engine> engine;
    engine::LogCapture log;
};

TEST_F(UiWrapsTest, ButtonsAndUiEventsFromScripts) {
    luacases::RunLuaCases(state(), "buttons");
}

TEST_F(UiWrapsTest, ItemListsAndDragControlsFromScripts) {
    luacases::RunLuaCases(state(), "lists_and_drag");
}

TEST_F(UiWrapsTest, ScrollListFromScripts) {
    luacases::RunLuaCases(state(), "scroll_list");
}

TEST_F(UiWrapsTest, TextStylesFromScripts) {
    luacases::RunLuaCases(state(), "text_styles");
}

// The example game's round widgets from its own scripts (examples/demo/scripts/game): the history's
// template in a real bundle on disk, loaded through Zor.ObjectLoadManager, on a 1280 x 720 screen
// whose mouse the cases drive.
class ExampleRoundsTest : public UiWrapsTest {
protected:
    void SetUp() override {
        UiWrapsTest::SetUp();
        ResetLoaders();
        Zor::RegisterResourceComponents();
        engine::Screen::SetResolution(1280, 720);
        nlohmann::json manifest{{"bundles", nlohmann::json::array()}};
        manifest["bundles"].push_back({{"name", "prefabs/history.ab"},
                                       {"dependencies", nlohmann::json::array()},
                                       {"hash", "00000000000000000000000000000001"}});
        enginetest::BundleBuilder resource("Resource");
        resource.Json("AssetBundleManifest", "manifest", manifest);
        resource.WriteTo(std::filesystem::path(Zor::Utility::GetRuntimePersistentDataPath()) / "Resource");
        std::ifstream in(std::string(ZOR_EXAMPLE_DIR) + "/art/history.json");
        ASSERT_TRUE(in);
        enginetest::BundleBuilder history("prefabs/history.ab");
        history.Json("History", "template", nlohmann::json::parse(in));
        history.WriteTo(std::filesystem::path(engine::Application::streamingAssetsPath()) /
                        "prefabs/history.ab");
        engine::GameObject::Create("Launcher")->AddComponent<Zor::ObjectLoadManager>();
        Zor::LuaFileUtils::Instance().AddSearchPath(std::string(ZOR_EXAMPLE_DIR) + "/scripts", false);
    }
    void TearDown() override {
        ResetLoaders();
        UiWrapsTest::TearDown();
    }
    static void ResetLoaders() {
        Zor::AssetLoadManager::ResetInstance();
        Zor::AssetBundleLoadManager::ResetInstance();
        Zor::ResourceFileDownloadManager::ResetInstance();
    }
};

TEST_F(ExampleRoundsTest, GuessButtonsHintAndHistoryFromTheExamplesScripts) {
    luacases::RunLuaCases(state(), "example_rounds");
}

} // namespace
