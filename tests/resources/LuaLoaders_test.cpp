// A script loads an object template through Zor.ObjectLoadManager and an image through
// Zor.AsyncImageLoadManager and Zor.AsyncImage, and receives them through its callbacks in a later frame.
#include "ResourcesFixture.h"
#include "bindings/DelegateFactory.h"
#include "bindings/binder/LuaBinder.h"
#include "engine/ui/Image.h"
#include "resources/AsyncImage.h"
#include "resources/AsyncImageLoadManager.h"
#include "resources/ObjectLoadManager.h"
#include "script/EngineObjects.h"
#include "script/LuaState.h"

#include <gtest/gtest.h>

#include <lua.hpp>

using namespace Zor;

namespace {

struct LuaLoadersTest : restest::ResourcesTest {
    std::unique_ptr<script::LuaState> state;
    AsyncImage* asyncImage = nullptr;

    void SetUp() override {
        ResourcesTest::SetUp();
        WriteManifest({{"units.ab", {}}, {"atlas/elements2.ab", {}}});
        WriteBundle("units.ab", "units", [](enginetest::BundleBuilder& b) {
            b.Json("Unit", "template", {{"name", "Unit"}});
        });
        WriteBundle("atlas/elements2.ab", "atlas", [](enginetest::BundleBuilder& b) {
            b.Atlas("elements2", {8}, {{"anniu04", 0, 0, 0, 4, 4}});
        });
        auto* managers = engine::GameObject::Create("managers");
        managers->AddComponent<ObjectLoadManager>();
        managers->AddComponent<AsyncImageLoadManager>();
        auto* pic = engine::GameObject::Create("pic");
        pic->AddComponent<engine::Image>();
        asyncImage = pic->AddComponent<AsyncImage>();

        state = std::make_unique<script::LuaState>();
        LuaBinder::Bind(*state);
        DelegateFactory::Init();
        state->Start();
        script::PushEngineObject(state->L(), asyncImage);
        lua_setglobal(state->L(), "asyncImage");
    }
    void TearDown() override {
        state->Dispose();
        state.reset();
        ResourcesTest::TearDown();
    }
    script::LuaValue Eval(const std::string& chunk) { return state->DoStringResult(chunk, "=test"); }
};

TEST_F(LuaLoadersTest, AScriptReceivesItsTemplateAndImageInALaterFrame) {
    state->DoString(R"(
        got = {}
        local objects = Zor.ObjectLoadManager.Instance()
        serial = objects:Load("Unit@units.ab", "me", Zor.ObjectLoadCallback(function(caller, go, id, arg)
            got.caller, got.go, got.id, got.arg = caller, go, id, arg
        end), 42)
        local images = Zor.AsyncImageLoadManager.Instance()
        imageSerial = images:Load("anniu04@atlas/elements2", Zor.AsyncImageLoadCallback(function(sprite, id, mat)
            got.sprite, got.imageId, got.mat = sprite, id, mat
            return true
        end))
        asyncImage.imageId = "anniu04@atlas/elements2"
        gotNow = got.id == nil and got.imageId == nil
    )",
                    "=test");
    EXPECT_TRUE(Eval("return gotNow").AsBool()) << "nothing arrives inside the load calls";
    EXPECT_EQ(Eval("return serial").AsNumber(), 1);
    EXPECT_EQ(Eval("return imageSerial").AsNumber(), 1);
    ASSERT_TRUE(Pump([&] { return Eval("return got.id ~= nil and got.imageId ~= nil").AsBool(); }));
    EXPECT_EQ(Eval("return got.caller").AsString(), "me");
    EXPECT_EQ(Eval("return got.arg").AsNumber(), 42);
    EXPECT_EQ(Eval("return got.id").AsString(), "Unit@units.ab");
    EXPECT_TRUE(Eval("return not IsNull(got.go)").AsBool());
    EXPECT_TRUE(Eval("return not IsNull(got.sprite) and not IsNull(got.mat)").AsBool());
    ASSERT_TRUE(Pump([&] { return asyncImage->loaded(); }));
    EXPECT_TRUE(Eval("return asyncImage.imageId == 'anniu04@atlas/elements2'").AsBool());
    EXPECT_EQ(AsyncImageLoadManager::Instance()->FindEntry("anniu04@atlas/elements2")->refCount, 2);

    state->DoString(R"(
        Zor.ObjectLoadManager.Instance():Unload("Unit@units.ab", got.go)
        Zor.AsyncImageLoadManager.Instance():Unload("anniu04@atlas/elements2")
        asyncImage:UnloadSprite()
    )",
                    "=test");
    EXPECT_EQ(assets().FindLoadTask("Unit@units.ab"), nullptr);
    EXPECT_EQ(AsyncImageLoadManager::Instance()->FindEntry("anniu04@atlas/elements2"), nullptr);
}

} // namespace
