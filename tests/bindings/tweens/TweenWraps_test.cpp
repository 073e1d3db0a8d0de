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

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Zor {
namespace {

engine::Engine* g_engine = nullptr;
std::string g_file;

std::optional<std::span<const std::uint8_t>> ReadLua(const std::string& path) {
    const std::string name = path + (path.ends_with(".lua") ? "" : ".lua");
    for (const char* dir : {ZOR_TWEEN_LUA_DIR, ZOR_BINDINGS_LUA_DIR}) {
        std::ifstream in(std::string(dir) + "/" + name, std::ios::binary);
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
        g_engine->Steps(static_cast<int>(script::Stack<double>::Read(L, 1)), 0.1f);
        return 0;
    });
}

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
        g_engine = engine.get();
        state = std::make_unique<script::LuaState>(&ReadLua);
        LuaBinder::Bind(*state);
        DelegateFactory::Init();
        state->Start();
        lua_register(state->L(), "step", &Step);
        lua_register(state->L(), "temporariesOut", &TemporariesOut);
    }
    void TearDown() override {
        state.reset();
        engine.reset();
        g_engine = nullptr;
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<script::LuaState> state;
};

TEST_F(TweenWrapsTest, TweensAndRenderTexturesFromScripts) {
    luacases::RunLuaCases(*state, "tween_wraps");
}

} // namespace
} // namespace Zor
