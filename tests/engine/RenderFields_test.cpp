// The engine's render, UI and skeleton components carry their serialised fields through an object
// template of a real bundle and through live copies, references into the tree included.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::BundleBuilder;
using nlohmann::json;

namespace {

json Hud() {
    return json{
        {"name", "Hud"},
        {"id", 1},
        {"components",
         {{{"type", "RectTransform"},
           {"id", 2},
           {"fields",
            {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-20, -10}}, {"pivot", {0, 1}}}}},
          {{"type", "Canvas"},
           {"enabled", false},
           {"fields",
            {{"renderMode", 2},
             {"sortingOrder", 7},
             {"overrideSorting", true},
             {"scaleFactor", 2},
             {"additionalShaderChannels", 9}}}},
          {{"type", "CanvasGroup"},
           {"fields",
            {{"alpha", 0.5},
             {"interactable", false},
             {"blocksRaycasts", false},
             {"ignoreParentGroups", true}}}},
          {{"type", "UI.RawImage"}, {"fields", {{"texture", {{"asset", "pic"}}}, {"color", {1, 0, 0, 1}}}}},
          {{"type", "UI.Image"}, {"fields", {{"color", {0, 1, 0, 0.5}}}}},
          {{"type", "SkeletonGraphic"}, {"fields", {{"animations", {"idle", "run"}}}}}}},
        {"children",
         {{{"name", "Body"},
           {"components",
            {{{"type", "Transform"}, {"id", 11}},
             {{"type", "SpriteRenderer"},
              {"fields",
               {{"enabled", false},
                {"flipX", true},
                {"color", {0.25, 0.5, 0.75, 1}},
                {"sortingOrder", 3},
                {"receiveShadows", false},
                {"lightmapIndex", 2},
                {"lightmapScaleOffset", {0.5, 0.5, 0.1, 0.2}}}}},
             {{"type", "ParticleSystem"}, {"fields", {{"playOnAwake", false}, {"shape.radius", 3}}}}}}},
          {{"name", "Skin"},
           {"components",
            {{{"type", "Transform"}, {"id", 21}},
             {{"type", "SkinnedMeshRenderer"},
              {"fields", {{"bones", {{{"ref", 11}}, {{"ref", 21}}}}, {"rootBone", {{"ref", 11}}}}}}}}}}}};
}

struct RenderFieldsTest : enginetest::EngineTest {
    AssetBundle* bundle = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        BundleBuilder b("ui/hud.ab");
        b.Add("pic", "texture", BundleBuilder::Png(4, 2))
            .Atlas("icons", {8}, {{"a", 0, 0, 0, 4, 4}})
            .Json("Hud", "template", Hud());
        bundle = AssetBundle::LoadFromMemory(b.Bytes());
        ASSERT_NE(bundle, nullptr);
    }

    // Every field the template sets, as read back from a live tree.
    void ExpectHud(GameObject* hud) {
        ASSERT_NE(hud, nullptr);
        auto* rect = Cast<RectTransform>(hud->transform());
        ASSERT_NE(rect, nullptr) << "the object's transform became a RectTransform";
        EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
        EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
        EXPECT_EQ(rect->sizeDelta(), Vector2(-20, -10));
        EXPECT_EQ(rect->pivot(), Vector2(0, 1));

        auto* canvas = hud->GetComponent<Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_FALSE(canvas->enabled());
        EXPECT_EQ(canvas->renderMode, RenderMode::WorldSpace);
        EXPECT_EQ(canvas->sortingOrder, 7);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->scaleFactor, 2.0f);
        EXPECT_TRUE(HasChannel(canvas->additionalShaderChannels, AdditionalCanvasShaderChannels::Normal));
        EXPECT_TRUE(HasChannel(canvas->additionalShaderChannels, AdditionalCanvasShaderChannels::TexCoord1));

        auto* group = hud->GetComponent<CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->alpha, 0.5f);
        EXPECT_FALSE(group->interactable);
        EXPECT_FALSE(group->blocksRaycasts);
        EXPECT_TRUE(group->ignoreParentGroups);

        auto* raw = hud->GetComponent<RawImage>();
        ASSERT_NE(raw, nullptr);
        EXPECT_EQ(raw->texture(), bundle->LoadAsset<Texture2D>("pic")) << "an asset of the bundle";
        EXPECT_EQ(raw->color(), Color(1, 0, 0, 1));
        ASSERT_NE(hud->GetComponent<Image>(), nullptr);
        EXPECT_EQ(hud->GetComponent<Image>()->color(), Color(0, 1, 0, 0.5f));
        auto* skeleton = hud->GetComponent<SkeletonGraphic>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->animations, (std::vector<std::string>{"idle", "run"}));

        ASSERT_EQ(hud->transform()->childCount(), 2);
        GameObject* body = hud->transform()->GetChild(0)->gameObject();
        GameObject* skin = hud->transform()->GetChild(1)->gameObject();
        auto* sr = body->GetComponent<SpriteRenderer>();
        ASSERT_NE(sr, nullptr);
        EXPECT_FALSE(sr->enabled());
        EXPECT_TRUE(sr->flipX);
        EXPECT_FALSE(sr->flipY);
        EXPECT_EQ(sr->color, Color(0.25f, 0.5f, 0.75f, 1));
        EXPECT_EQ(sr->sortingOrder(), 3);
        EXPECT_FALSE(sr->receiveShadows);
        EXPECT_EQ(sr->lightmapIndex, 2);
        EXPECT_EQ(sr->lightmapScaleOffset, Vector4(0.5f, 0.5f, 0.1f, 0.2f));
        auto* ps = body->GetComponent<ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        EXPECT_FALSE(ps->playOnAwake);
        EXPECT_EQ(ps->shape().radius, 3.0f);

        auto* skinned = skin->GetComponent<SkinnedMeshRenderer>();
        ASSERT_NE(skinned, nullptr);
        EXPECT_EQ(skinned->bones(), (std::vector<Transform*>{body->transform(), skin->transform()}))
            << "references to transforms of the same tree";
        EXPECT_EQ(skinned->rootBone(), body->transform());
    }
};

TEST_F(RenderFieldsTest, TemplateFieldsSurviveInstancesAndLiveCopies) {
    auto* hud = bundle->LoadAsset<ObjectTemplate>("Hud");
    ASSERT_NE(hud, nullptr);
    GameObject* instance = Instantiate(hud);
    ExpectHud(instance);

    // Assets set on the live object travel with its copy.
    auto* atlas = bundle->LoadAsset<SpriteAtlas>("icons");
    Sprite* sprite = atlas->GetSprite("a");
    GameObject* body = instance->transform()->GetChild(0)->gameObject();
    body->GetComponent<SpriteRenderer>()->SetSprite(sprite);
    instance->GetComponent<Image>()->SetSprite(sprite);

    GameObject* copy = Instantiate(instance, nullptr);
    ExpectHud(copy);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->sprite(), sprite);
    EXPECT_EQ(copy->GetComponent<Image>()->sprite(), sprite);

    std::vector<Ref<Object>> externals;
    json written = ObjectTree::Write(*copy, externals);
    EXPECT_EQ(written["components"][0]["type"], "RectTransform") << "the transform comes first";
    EXPECT_EQ(written["children"][0]["components"][0]["type"], "Transform");
}

} // namespace
