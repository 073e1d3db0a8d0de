// The world's classes from scripts, on a state made as the host makes it (the registration tree,
// the callback factory, start). The cases in lua/world_scripts.lua step frames through `step(n)`.
#include "HudFixture.h"
#include "UiPanel.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "core/util/Utility.h"
#include "engine/core/Input.h"
#include "engine/world/BoxCollider.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "script/LuaState.h"
#include "support/LuaCases.h"
#include "support/LuaHarness.h"
#include "world/BattleReportPlayer.h"
#include "world/CullingBehaviour.h"
#include "world/CullingObject.h"
#include "world/MainCameraController.h"
#include "world/MainCameraMove.h"
#include "world/MainCameraScale.h"
#include "world/SceneLoadManager.h"
#include "world/ScreenPickListener.h"
#include "world/ScreenPickManager.h"
#include "world/hud/HudEffectMesh.h"
#include "world/hud/HudImageMesh.h"
#include "world/hud/HudTextMesh.h"
#include "world/hud/WorldTileMesh.h"

#include <gtest/gtest.h>

namespace {

worldtest::HudTest* g_test = nullptr;
worldtest::UiPanel* g_panel = nullptr;

luacases::LuaFolderReader g_lua({ZOR_WORLD_LUA_DIR, std::string(ZOR_WORLD_LUA_DIR) + "/../../bindings/lua"});

int Step(lua_State* L) {
    return script::Guard(L, [L] {
        g_test->Frames(script::Stack<int>::Read(L, 1));
        return 0;
    });
}

// tap(x, y): a touch at that screen point, and the frames of its press and release.
int Tap(lua_State* L) {
    return script::Guard(L, [L] {
        const engine::Vector2 at{script::Stack<float>::Read(L, 1), script::Stack<float>::Read(L, 2)};
        engine::Input::BeginTouch(0, at);
        g_test->Frames(1);
        engine::Input::EndTouch(0);
        g_test->Frames(2);
        return 0;
    });
}

// ui(x, y, w, h): an event system and a UI panel over that screen rectangle (pixels); ui(): neither.
int Ui(lua_State* L) {
    return script::Guard(L, [L] {
        if (g_panel) {
            engine::Object::DestroyImmediate(engine::EventSystem::current()->gameObject());
            engine::Object::DestroyImmediate(g_panel->gameObject());
            g_panel = nullptr;
        }
        if (lua_gettop(L) == 4) {
            g_panel = worldtest::UiPanel::Make(
                {script::Stack<float>::Read(L, 1), script::Stack<float>::Read(L, 2),
                 script::Stack<float>::Read(L, 3), script::Stack<float>::Read(L, 4)});
        }
        return 0;
    });
}

// scroll(dy): the mouse wheel turned by dy, and one frame.
int Scroll(lua_State* L) {
    return script::Guard(L, [L] {
        engine::Input::Scroll({0, script::Stack<float>::Read(L, 1)});
        g_test->Frames(1);
        return 0;
    });
}

struct WorldScriptsTest : worldtest::HudTest {
    std::unique_ptr<script::LuaState> state;

    void SetUp() override {
        HudTest::SetUp();
        g_test = this;
        state = std::make_unique<script::LuaState>(g_lua.Hook());
        Zor::LuaBinder::Bind(*state);
        Zor::DelegateFactory::Init();
        state->Start();
        lua_State* L = state->L();
        Global("culling", culling);
        Global("loader", keeper->AddComponent<Zor::SceneLoadManager>());
        Global("player", keeper->AddComponent<Zor::BattleReportPlayer>());
        auto* unit = engine::GameObject::Create("unit");
        unit->transform()->SetPosition({0, 0, 30});
        Global("unit", unit->AddComponent<Zor::CullingBehaviour>());
        Global("hud", sprites());
        Global("tiles", engine::GameObject::Create("tiles")->AddComponent<Zor::WorldTileMesh>());
        Global("image", engine::GameObject::Create("image")->AddComponent<Zor::HudImageMesh>());
        Global("label", engine::GameObject::Create("label")->AddComponent<Zor::HudTextMesh>());
        Global("effect", engine::GameObject::Create("effect")->AddComponent<Zor::HudEffectMesh>());
        lua_register(L, "step", &Step);
        lua_register(L, "tap", &Tap);
        lua_register(L, "scroll", &Scroll);
        lua_register(L, "ui", &Ui);
        luacases::RegisterHolds(L);
        // The map camera, and a picking camera at the origin looking along +z at a crate 10 ahead,
        // kept across the scene switches of the cases.
        auto* map = engine::GameObject::Create("MapCamera");
        engine::Object::DontDestroyOnLoad(map);
        map->AddComponent<engine::Camera>();
        Global("map", map->AddComponent<Zor::MainCameraController>());
        Global("mover", map->AddComponent<Zor::MainCameraMove>());
        Global("scaler", map->AddComponent<Zor::MainCameraScale>());
        auto* pickEye = engine::GameObject::Create("PickCamera");
        engine::Object::DontDestroyOnLoad(pickEye);
        pickEye->AddComponent<engine::Camera>();
        Global("picker", pickEye->AddComponent<Zor::ScreenPickManager>());
        auto* crate = engine::GameObject::Create("Crate");
        engine::Object::DontDestroyOnLoad(crate);
        crate->transform()->SetPosition({0, 0, 10});
        crate->AddComponent<engine::BoxCollider>()->size = {4, 4, 2};
        Global("crate", crate->AddComponent<Zor::ScreenPickListener>());
        const std::string report = (folder.path() / "battle.rep").string();
        // Two records: command 8570 "sum", command 8368 "end".
        const std::vector<std::uint8_t> bytes{0, 0, 0x21, 0x7A, 0, 0, 0, 3, 's', 'u', 'm',
                                              0, 0, 0x20, 0xB0, 0, 0, 0, 3, 'e', 'n', 'd'};
        Zor::Utility::FileWriteAllBytes(report, bytes);
        lua_pushstring(L, report.c_str());
        lua_setglobal(L, "REPORT");
    }
    void TearDown() override {
        Zor::CullingObject::onVisibleCallback = nullptr;
        Zor::CullingObject::onInvisibleCallback = nullptr;
        engine.reset();
        state->Dispose();
        g_test = nullptr;
        g_panel = nullptr;
        HudTest::TearDown();
    }
    void Global(const char* name, engine::Object* o) {
        script::PushEngineObject(state->L(), o);
        lua_setglobal(state->L(), name);
    }
};

TEST_F(WorldScriptsTest, TheWorldFromScripts) {
    luacases::RunLuaCases(*state, "world_scripts");
}

TEST_F(WorldScriptsTest, TheWorldHudFromScripts) {
    luacases::RunLuaCases(*state, "hud_scripts");
}

} // namespace
