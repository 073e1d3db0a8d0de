// The effects classes scripts see (Zor.DynamicShadowPartner), on a state made as the host makes
// it (the registration tree, the callback factory, start) over an engine the cases step through
// step(n). Globals from the harness: unit (an object with a two-material renderer), ground (an
// object at height 2), step(n), materialCount(object), shadowBaseY(partner), logged(level, text).
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "fx/FxComponents.h"
#include "fx/world/DynamicShadowPartner.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "script/Stack.h"
#include "support/EngineLayers.h"
#include "support/LuaCases.h"
#include "support/LuaHarness.h"

#include <gtest/gtest.h>

namespace Zor {
namespace {

luacases::LuaFolderReader g_lua({ZOR_FX_LUA_DIR, ZOR_BINDINGS_LUA_DIR});

int MaterialCount(lua_State* L) {
    return script::Guard(L, [L] {
        auto* go = script::Stack<engine::GameObject*>::Read(L, 1);
        lua_pushinteger(
            L, static_cast<lua_Integer>(go->GetComponent<engine::Renderer>()->sharedMaterials().size()));
        return 1;
    });
}

int ShadowBaseY(lua_State* L) {
    return script::Guard(L, [L] {
        auto* partner = script::Stack<DynamicShadowPartner*>::Read(L, 1);
        lua_pushnumber(L, partner->shadowMaterial() ? partner->shadowMaterial()->GetFloat("_BaseY") : -1.0);
        return 1;
    });
}

class FxWrapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        enginetest::RegisterEngineLayers();
        RegisterFxComponents();
        engine = std::make_unique<engine::Engine>();
        state = std::make_unique<script::LuaState>(g_lua.Hook());
        LuaBinder::Bind(*state);
        DelegateFactory::Init();
        state->Start();
        lua_State* L = state->L();
        engine::GameObject* unit = engine::GameObject::Create("Unit");
        auto* renderer = unit->AddComponent<engine::MeshRenderer>();
        auto* shader = engine::Shader::Find("Zor/UI/Default");
        renderer->SetSharedMaterials({engine::ObjectStore::Create<engine::Material>(shader),
                                      engine::ObjectStore::Create<engine::Material>(shader)});
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0, 2, 0});
        script::PushEngineObject(L, unit);
        lua_setglobal(L, "unit");
        script::PushEngineObject(L, ground);
        lua_setglobal(L, "ground");
        luacases::RegisterStep(L, engine.get());
        lua_register(L, "materialCount", &MaterialCount);
        lua_register(L, "shadowBaseY", &ShadowBaseY);
        luacases::RegisterLogged(L, &log);
    }
    void TearDown() override {
        state.reset();
        engine.reset();
    }

    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<script::LuaState> state;
};

TEST_F(FxWrapsTest, DynamicShadowPartnerFromScripts) {
    luacases::RunLuaCases(*state, "dynamic_shadow_partner");
}

} // namespace
} // namespace Zor
