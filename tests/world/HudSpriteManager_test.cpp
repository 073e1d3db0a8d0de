// The HUD sprite atlas: sprite rectangles from a real atlas bundle, the shared material, the
// registered instance and the atlas reference it holds.
#include "HudFixture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "resources/AssetLoadManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using worldtest::HudTest;
using Zor::HudSpriteInfo;
using Zor::HudSpriteManager;

TEST_F(HudTest, SpriteRectanglesAreNormalisedByTheTextureAndTruncatedInPixels) {
    struct Case {
        const char* name;
        float x, y, w, h;
        int pw, ph;
    };
    const Case cases[] = {
        {"tile_0", 0, 0, 4 / 64.0f, 4 / 64.0f, 4, 4},
        {"tile_3", 12 / 64.0f, 0, 4 / 64.0f, 4 / 64.0f, 4, 4},
        {"bar", 0, 40 / 64.0f, 30 / 64.0f, 20 / 64.0f, 30, 20},
        {"dot", 0.5f, 0.75f, 8.7f / 64.0f, 4.9f / 64.0f, 8, 4}, // "(Clone)" removed, sizes truncated
    };
    HudSpriteManager* m = sprites();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HudSpriteInfo& info = m->FindSpriteInfo(c.name);
        EXPECT_FLOAT_EQ(info.x, c.x);
        EXPECT_FLOAT_EQ(info.y, c.y);
        EXPECT_FLOAT_EQ(info.width, c.w);
        EXPECT_FLOAT_EQ(info.height, c.h);
        EXPECT_EQ(info.widthInPixel, c.pw);
        EXPECT_EQ(info.heightInPixel, c.ph);
    }
}

TEST_F(HudTest, AnUnknownNameGivesTheDefaultInfo) {
    const HudSpriteInfo& info = sprites()->FindSpriteInfo("tile_15");
    EXPECT_EQ(info.x, 0.0f);
    EXPECT_EQ(info.y, 0.0f);
    EXPECT_EQ(info.width, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(info.height, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(info.widthInPixel, 1);
    EXPECT_EQ(info.heightInPixel, 1);
    EXPECT_EQ(&info, &sprites()->FindSpriteInfo("dot(Clone)")) << "names are kept without \"(Clone)\"";
}

TEST_F(HudTest, TheSharedMaterialSamplesTheAtlasPage) {
    engine::Material* material = sprites()->spriteMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "HudImage");
    EXPECT_EQ(material->shader(), engine::Shader::Find("Zor/UI/Default"));
    ASSERT_NE(material->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(material->GetTexture("_MainTex")->width(), 64);
    EXPECT_EQ(sprites()->spriteMaterial(), material) << "made once";
    EXPECT_EQ(HudSpriteManager::HUD_RENDER_QUEUE, 3100);
}

TEST_F(HudTest, TheFirstManagerMadeWhileNoneIsLiveIsTheInstance) {
    EXPECT_EQ(HudSpriteManager::Instance(), nullptr);
    HudSpriteManager* first = sprites();
    auto* second = engine::GameObject::Create("other")->AddComponent<HudSpriteManager>();
    EXPECT_EQ(HudSpriteManager::Instance(), first);
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(HudSpriteManager::Instance(), nullptr);
    auto* third = engine::GameObject::Create("third")->AddComponent<HudSpriteManager>();
    EXPECT_EQ(HudSpriteManager::Instance(), third);
    EXPECT_NE(second, third);
}

TEST_F(HudTest, TheManagerReleasesItsAtlasWhenDestroyed) {
    HudSpriteManager* m = sprites();
    ASSERT_NE(assets().FindLoadTask(kAtlasId), nullptr);
    engine::Object::DestroyImmediate(m->gameObject());
    EXPECT_EQ(assets().FindLoadTask(kAtlasId), nullptr);
}

TEST_F(HudTest, AFailedLoadOrASecondLoadLeavesTheManagerUsable) {
    auto* m = engine::GameObject::Create("hud")->AddComponent<HudSpriteManager>();
    m->LoadSpriteInfos("hud@ui/missing.ab");
    Pump([&] { return assets().IsLoadTaskDone(assets().FindLoadTask("hud@ui/missing.ab")); });
    Frames(2);
    EXPECT_EQ(m->FindSpriteInfo("bar").widthInPixel, 1) << "no sprites: the default info";

    m->LoadSpriteInfos(kAtlasId);
    EXPECT_EQ(assets().FindLoadTask("hud@ui/missing.ab"), nullptr) << "the first atlas is released";
    ASSERT_TRUE(Pump([&] { return m->FindSpriteInfo("bar").widthInPixel == 30; }));

    m->LoadSpriteInfos(kAtlasId);
    EXPECT_EQ(m->FindSpriteInfo("bar").widthInPixel, 1) << "the old sprites go with their atlas";
    ASSERT_TRUE(Pump([&] { return m->FindSpriteInfo("bar").widthInPixel == 30; }));
    ASSERT_NE(assets().FindLoadTask(kAtlasId), nullptr);
    EXPECT_EQ(assets().FindLoadTask(kAtlasId)->refCount, 1) << "one reference however often it loaded";
}

} // namespace
