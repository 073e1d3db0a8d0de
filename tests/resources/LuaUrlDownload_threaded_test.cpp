// A script downloads a picture through Zor.UrlAssetLoadManager from a real HTTP server on
// 127.0.0.1 and receives the finished web request in its callback in a later frame.
#include "HttpPeer.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/render/Texture2D.h"
#include "resources/UrlAssetLoadManager.h"
#include "script/EngineObjects.h"
#include "script/LuaState.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <chrono>
#include <functional>
#include <thread>

using namespace Zor;

namespace {

struct LuaUrlDownloadTest : enginetest::EngineTest {
    zortest::HttpPeer peer;
    std::unique_ptr<script::LuaState> state;

    void SetUp() override {
        EngineTest::SetUp();
        auto png = enginetest::BundleBuilder::Png(5, 3);
        peer.Put("/pic.png", std::string(png.begin(), png.end()));
        auto* manager = engine::GameObject::Create("managers")->AddComponent<UrlAssetLoadManager>();

        state = std::make_unique<script::LuaState>();
        LuaBinder::Bind(*state);
        DelegateFactory::Init();
        state->Start();
        script::PushEngineObject(state->L(), manager);
        lua_setglobal(state->L(), "urls");
        lua_pushstring(state->L(), peer.url().c_str());
        lua_setglobal(state->L(), "base");
    }
    void TearDown() override {
        state->Dispose();
        state.reset();
        EngineTest::TearDown();
    }
    script::LuaValue Eval(const std::string& chunk) { return state->DoStringResult(chunk, "=test"); }
    // Frames until `done` holds; the limit only bounds a broken run.
    bool Pump(const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine->Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    engine::Object* Global(const char* name) {
        lua_getglobal(state->L(), name);
        engine::Object* o = script::ReadEngineObject(state->L(), -1, engine::Object::StaticType());
        lua_pop(state->L(), 1);
        return o;
    }
};

TEST_F(LuaUrlDownloadTest, AScriptReceivesTheDownloadedPictureInALaterFrame) {
    state->DoString(R"(
        got, missing = {}, {}
        local Callback = Zor.UrlAssetLoadManager.UrlAssetLoadCallback
        serial = urls:LoadAsset(base .. "/pic.png", 2, Callback(function(s, req)
            got.serial, got.req, got.code = s, req, req.responseCode
            got.failed = req.isNetworkError or req.isHttpError
            got.done, got.url = req.isDone, req.url
            got.tex = req:GetTexture()
        end))
        missingSerial = urls:LoadAsset(base .. "/none.png", 2, Callback(function(self, s, req)
            self.serial, self.http, self.error, self.tex = s, req.isHttpError, req.error, req:GetTexture()
        end, missing))
        nothingYet = got.serial == nil and missing.serial == nil
    )",
                    "=test");
    EXPECT_TRUE(Eval("return nothingYet").AsBool()) << "nothing arrives inside LoadAsset";
    EXPECT_EQ(Eval("return missingSerial - serial").AsNumber(), 1);

    ASSERT_TRUE(Pump([&] { return Eval("return missing.serial ~= nil").AsBool(); }));
    EXPECT_TRUE(Eval("return got.serial == serial").AsBool());
    EXPECT_EQ(Eval("return got.code").AsNumber(), 200);
    EXPECT_FALSE(Eval("return got.failed").AsBool());
    EXPECT_TRUE(Eval("return got.done").AsBool());
    EXPECT_EQ(Eval("return got.url").AsString(), peer.url("/pic.png"));
    auto* tex = engine::Cast<engine::Texture2D>(Global("tex_"));
    EXPECT_EQ(tex, nullptr);
    state->DoString("tex_ = got.tex", "=test");
    tex = engine::Cast<engine::Texture2D>(Global("tex_"));
    ASSERT_NE(tex, nullptr) << "the script holds the downloaded texture";
    EXPECT_EQ(tex->width(), 5);
    EXPECT_EQ(tex->height(), 3);
    EXPECT_TRUE(Eval("return IsNull(got.req)").AsBool()) << "the request was valid for the call only";

    EXPECT_TRUE(Eval("return missing.serial == missingSerial and missing.http").AsBool());
    EXPECT_EQ(Eval("return missing.error").AsString(), "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(Eval("return missing.tex == nil").AsBool());

    state->DoString("urls:CancelLoadAsset(urls:LoadAsset(base .. '/pic.png', 2, nil))", "=test");
    engine->Steps(5, 0.016f);
    EXPECT_EQ(peer.CountOf("/pic.png"), 1) << "a cancelled request is never sent";
}

} // namespace
