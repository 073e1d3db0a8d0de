// A script loads an object template through Zor.ObjectLoadManager and an image through
// Zor.AsyncImageLoadManager and Zor.AsyncImage, and receives them through its callbacks in a later frame.
#include "ResourcesFixture.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/assets/ShaderVariantCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "resources/AsyncImage.h"
#include "resources/AsyncImageLoadManager.h"
#include "resources/AsyncSprite.h"
#include "resources/ObjectLoadManager.h"
#include "resources/ShaderVariantWarmupManager.h"
#include "resources/SkeletonAssetLoader.h"
#include "resources/UrlImage.h"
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
            b.Json("Hero", "template",
                   {{"name", "Hero"},
                    {"components", {{{"type", "SkeletonGraphic"}, {"fields", {{"animations", {"run"}}}}}}}});
            b.Json("Warm", "shadervariants", {{"variants", {{{"shader", "Zor/UI/Default"}}}}});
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
    void Global(const char* name, engine::Object* o) {
        script::PushEngineObject(state->L(), o);
        lua_setglobal(state->L(), name);
    }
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

TEST_F(LuaLoadersTest, AScriptDrivesTheSpriteSkeletonWarmupAndUrlComponents) {
    auto* world = engine::GameObject::Create("world");
    auto* renderer = world->AddComponent<engine::SpriteRenderer>();
    auto* sprite = world->AddComponent<AsyncSprite>();
    auto* skeleton = engine::GameObject::Create("skeleton")->AddComponent<SkeletonAssetLoader>();
    auto* warm = engine::GameObject::Create("warm")->AddComponent<ShaderVariantWarmupManager>();
    auto* pic = engine::GameObject::Create("url");
    auto* raw = pic->AddComponent<engine::RawImage>();
    auto* url = pic->AddComponent<UrlImage>();
    Global("sprite", sprite);
    Global("skeleton", skeleton);
    Global("warm", warm);
    Global("url", url);
    Global("raw", raw);

    state->DoString(R"(
        sprite._color = Color(1, 0, 0, 1)
        sprite.color = Color(0, 1, 0, 1)
        sprite._color = Color(0, 0, 1, 1)
        sprite.imageId = "anniu04@atlas/elements2"
        skeleton.scaleScale = Vector2(2, 3)
        skeleton:SetSkeletonAnim("run", false)
        skeleton.assetId = "Hero@units.ab"
        warm:Warmup("Warm@units.ab")
        url.url = ""
    )",
                    "=test");
    EXPECT_EQ(renderer->color, engine::Color(0, 1, 0, 1)) << "writing _color only stores it";
    EXPECT_EQ(sprite->_color, engine::Color(0, 0, 1, 1));
    EXPECT_TRUE(Eval("return sprite.color.b == 1 and sprite.imageId == 'anniu04@atlas/elements2'").AsBool());
    EXPECT_TRUE(Eval("return skeleton.scaleScale.y == 3 and skeleton.animName == 'run'").AsBool());
    EXPECT_TRUE(
        Eval("return url.rawImage == raw and not IsNull(url.emptyTexture) and url.url == ''").AsBool());

    ASSERT_TRUE(Pump([&] { return renderer->sprite() && skeleton->skeletonGraphic(); }));
    EXPECT_EQ(renderer->sprite()->name(), "anniu04(Clone)");
    ASSERT_NE(skeleton->skeletonGraphic()->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->skeletonGraphic()->GetCurrent(0)->animation, "run");
    EXPECT_FALSE(skeleton->skeletonGraphic()->GetCurrent(0)->loop);
    EXPECT_EQ(skeleton->skeletonObject()->transform()->localScale(), engine::Vector3(2, 3, 0));
    ASSERT_TRUE(Pump([&] {
        auto task = assets().FindLoadTask("Warm@units.ab");
        auto* c = task ? engine::Cast<engine::ShaderVariantCollection>(task->asset.get()) : nullptr;
        return c && c->isWarmedUp();
    }));
    state->DoString("sprite:Unload()", "=test");
    EXPECT_EQ(AsyncImageLoadManager::Instance()->FindEntry("anniu04@atlas/elements2"), nullptr);
}

} // namespace
