// The world's classes from scripts, on a state made as the host makes it (the registration tree,
// the callback factory, start). The cases in lua/world_scripts.lua step frames through `step(n)`.
#include "HudFixture.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "core/util/Utility.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "support/LuaCases.h"
#include "world/BattleReportPlayer.h"
#include "world/CullingBehaviour.h"
#include "world/CullingObject.h"
#include "world/SceneLoadManager.h"
#include "world/hud/HudEffectMesh.h"
#include "world/hud/HudImageMesh.h"
#include "world/hud/HudTextMesh.h"
#include "world/hud/WorldTileMesh.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string g_file;
worldtest::HudTest* g_test = nullptr;

std::optional<std::span<const std::uint8_t>> ReadLua(const std::string& path) {
    const std::string name = path + (path.ends_with(".lua") ? "" : ".lua");
    for (const std::string& dir :
         {std::string(ZOR_WORLD_LUA_DIR), std::string(ZOR_WORLD_LUA_DIR) + "/../../bindings/lua"}) {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        if (in) {
            std::stringstream s;
            s << in.rdbuf();
            g_file = s.str();
            return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(g_file.data()),
                                                 g_file.size());
        }
    }
    return std::nullopt;
}

int Step(lua_State* L) {
    return script::Guard(L, [L] {
        g_test->Frames(script::Stack<int>::Read(L, 1));
        return 0;
    });
}

struct WorldScriptsTest : worldtest::HudTest {
    std::unique_ptr<script::LuaState> state;

    void SetUp() override {
        HudTest::SetUp();
        g_test = this;
        state = std::make_unique<script::LuaState>(&ReadLua);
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
