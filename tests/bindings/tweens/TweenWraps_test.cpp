// Tween.Tweens, Tween.Tweener, Tween.Ease, Engine.RenderTexture and the render enums from
// scripts, on a state made as the host makes it (the registration tree, the callback factory,
// start). Globals from the harness: step(n) runs n frames of 0.1 s; temporariesOut() counts the
// pool's textures in use.
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "script/Guard.h"
#include "script/Stack.h"
#include "support/EngineLayers.h"
#include "support/LuaCases.h"
#include "support/LuaHarness.h"

#include <gtest/gtest.h>

namespace Zor {
namespace {

luacases::LuaFolderReader g_lua({ZOR_TWEEN_LUA_DIR, ZOR_BINDINGS_LUA_DIR});

int TemporariesOut(lua_State* L) {
    return script::Guard(L, [L] {
        lua_pushinteger(L, engine::RenderTexture::TemporaryStats().live);
        return 1;
    });
}

class TweenWrapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        enginetest::RegisterEngineLayers();
        engine = std::make_unique<engine::Engine>();
        state = std::make_unique<script::LuaState>(g_lua.Hook());
        LuaBinder::Bind(*state);
        DelegateFactory::Init();
        state->Start();
        luacases::RegisterStep(state->L(), engine.get());
        lua_register(state->L(), "temporariesOut", &TemporariesOut);
    }
    void TearDown() override {
        state.reset();
        engine.reset();
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<script::LuaState> state;
};

TEST_F(TweenWrapsTest, TweensAndRenderTexturesFromScripts) {
    luacases::RunLuaCases(*state, "tween_wraps");
}

} // namespace
} // namespace Zor
