// The small render helpers: UV scrolling through the property block, effect detail levels,
// animation clip overrides, and the light-map and sorting viewers.
#include "FxFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/MeshRenderer.h"
#include "fx/render/AnimationOverrides.h"
#include "fx/render/EffectLodAgent.h"
#include "fx/render/EffectLodManager.h"
#include "fx/render/LightMapViewer.h"
#include "fx/render/RendererSortLayerViewer.h"
#include "fx/render/VemoUVScroll.h"

#include <gtest/gtest.h>

namespace fxtest {
namespace {

using engine::GameObject;
using engine::Vector4;
using Zor::EffectLodManager;

struct RenderHelpersTest : FxTest {
    static Vector4 MainTexSt(const engine::Renderer& r) {
        engine::MaterialPropertyBlock block;
        r.GetPropertyBlock(block);
        return block.GetVector("_MainTex_ST");
    }
};

TEST_F(RenderHelpersTest, UvScrollWritesItsOffsetThroughThePropertyBlock) {
    GameObject* go = GameObject::Create("Water");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock preset;
    preset.SetFloat("_Other", 3);
    renderer->SetPropertyBlock(preset);
    auto* scroll = go->AddComponent<Zor::VemoUVScroll>();
    scroll->_extendTexList = {"_Mask_ST"};
    const float expected[] = {0.25f, 0.5f, 0.75f, 0.0f, 0.25f}; // wrapped at 1
    for (float z : expected) {
        engine->Step(0.25f);
        EXPECT_EQ(MainTexSt(*renderer), Vector4(1, 1, z, z));
    }
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetVector("_Mask_ST"), Vector4(1, 1, 0.25f, 0.25f));
    EXPECT_EQ(block.GetFloat("_Other"), 3.0f) << "the renderer's other overrides stay";
    EXPECT_EQ(renderer->sharedMaterial(), nullptr) << "no material is made or copied";
}

TEST_F(RenderHelpersTest, UvScrollKeepsItsPrecisionOverAnHourOfPlay) {
    auto* renderer = GameObject::Create("River")->AddComponent<engine::MeshRenderer>();
    auto* scroll = renderer->gameObject()->AddComponent<Zor::VemoUVScroll>();
    scroll->_uvSpeed = {0.123f, -0.05f};
    engine->Steps(36000, 0.1f); // an hour at ten frames a second
    const Vector4 st = MainTexSt(*renderer);
    EXPECT_GE(st.z, 0.0f);
    EXPECT_LT(st.z, 1.0f);
    EXPECT_NEAR(st.z, 0.8f, 1e-3f); // 0.123 x 3600 = 442.8
    EXPECT_GE(st.w, 0.0f);
    EXPECT_LT(st.w, 1.0f);
    EXPECT_NEAR(st.w, 0.0f, 1e-3f); // -0.05 x 3600 = -180
}

TEST_F(RenderHelpersTest, UvScrollWithNothingToScrollOrNoRendererChangesNothing) {
    GameObject* go = GameObject::Create("Still");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* scroll = go->AddComponent<Zor::VemoUVScroll>();
    scroll->_scrollMainTex = false;
    engine::MaterialPropertyBlock preset;
    preset.SetFloat("_Other", 3);
    renderer->SetPropertyBlock(preset);
    engine->Steps(2, 0.25f);
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_FALSE(block.HasProperty(engine::Shader::PropertyToID("_MainTex_ST")));
    EXPECT_EQ(block.GetFloat("_Other"), 3.0f);

    auto* alone = GameObject::Create("Alone")->AddComponent<Zor::VemoUVScroll>();
    engine->Steps(2, 0.25f);
    EXPECT_TRUE(alone->_texNameIdList.empty());
    EXPECT_EQ(alone->_offset, Vector4(1, 1, 0, 0));
}

struct LodCase {
    int level;
    bool distort;
    bool start; // every child's state before
    bool lod1, lod2, niuQu;
};

TEST_F(RenderHelpersTest, DetailLevelsShowTheRightChildren) {
    const LodCase cases[] = {
        {1, true, true, false, false, false},  {2, true, false, true, false, false},
        {2, false, true, true, false, false},  {3, true, false, true, true, true},
        {3, false, true, true, true, false},   {4, true, true, true, true, true},
        {4, true, false, false, false, false}, {0, false, true, true, true, true},
    };
    auto* manager = GameObject::Create("Lod")->AddComponent<EffectLodManager>();
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.distort ? " distort" : "") +
                     (c.start ? " on" : " off"));
        manager->_lodLevel = c.level;
        manager->_isUseDistort = c.distort;
        GameObject* effect = GameObject::Create("Effect");
        effect->SetActive(false);
        auto* agent = effect->AddComponent<Zor::EffectLodAgent>();
        GameObject* children[3] = {GameObject::Create("lod1"), GameObject::Create("lod2"),
                                   GameObject::Create("niuQu")};
        for (GameObject* child : children) {
            child->transform()->SetParent(effect->transform());
            child->SetActive(c.start);
        }
        agent->_lod1 = children[0];
        agent->_lod2 = children[1];
        agent->_niuQu = children[2];
        effect->SetActive(true);
        EXPECT_EQ(children[0]->activeSelf(), c.lod1);
        EXPECT_EQ(children[1]->activeSelf(), c.lod2);
        EXPECT_EQ(children[2]->activeSelf(), c.niuQu);
    }
    // Missing children are skipped; a later level change waits for the next enabling.
    manager->_lodLevel = 2;
    GameObject* effect = GameObject::Create("Sparse");
    auto* agent = effect->AddComponent<Zor::EffectLodAgent>();
    GameObject* lod1 = GameObject::Create("lod1");
    lod1->SetActive(false);
    agent->_lod1 = lod1;
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    EXPECT_TRUE(lod1->activeSelf());
    manager->_lodLevel = 1;
    EXPECT_TRUE(lod1->activeSelf());
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    EXPECT_FALSE(lod1->activeSelf());
}

TEST_F(RenderHelpersTest, TheLastManagerIsUsedAndADestroyedOneIsNot) {
    engine::LogCapture log;
    auto* first = GameObject::Create("First")->AddComponent<EffectLodManager>();
    EXPECT_EQ(EffectLodManager::Instance(), first);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    auto* second = GameObject::Create("Second")->AddComponent<EffectLodManager>();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "_instance is not null"));
    EXPECT_EQ(EffectLodManager::Instance(), second);

    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(EffectLodManager::Instance(), nullptr) << "not the first again, and never a destroyed one";
    GameObject* lod1 = GameObject::Create("lod1");
    lod1->SetActive(false);
    GameObject* effect = GameObject::Create("Effect");
    effect->SetActive(false);
    effect->AddComponent<Zor::EffectLodAgent>()->_lod1 = lod1;
    effect->SetActive(true); // no manager in use: the children stay as they are
    EXPECT_FALSE(lod1->activeSelf());
    log.Clear();
    GameObject::Create("Third")->AddComponent<EffectLodManager>();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "after the destroyed one, no error";
}

TEST_F(RenderHelpersTest, OverrideClipsReplaceClipsOfTheSameNameLaterOnesWinning) {
    auto clip = [](const char* name) {
        return engine::ObjectStore::Create<engine::AnimationClip>(name);
    };
    engine::AnimationClip* idle = clip("idle");
    engine::AnimationClip* run = clip("run");
    engine::AnimationClip* attack = clip("attack");
    engine::AnimationClip* run2 = clip("run");
    engine::AnimationClip* run3 = clip("run");
    auto* base = engine::ObjectStore::Create<engine::RuntimeAnimatorController>(
        std::vector<engine::AnimationClip*>{idle, run, attack});
    GameObject* unit = GameObject::Create("Unit");
    unit->SetActive(false);
    auto* animator = unit->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(base);
    auto* overrides = unit->AddComponent<Zor::AnimationOverrides>();
    overrides->SetAnimator(animator);
    overrides->AddOverrideAnimationClip(run2);
    overrides->AddOverrideAnimationClip(clip("fly"));
    overrides->AddOverrideAnimationClip(run3);
    unit->SetActive(true); // creation
    auto* controller =
        engine::Cast<engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->runtimeAnimatorController(), base);
    EXPECT_EQ(controller->animationClips(), (std::vector<engine::AnimationClip*>{idle, run3, attack}));
    overrides->AddOverrideAnimationClip(clip("idle")); // after creation: no effect
    EXPECT_EQ(controller->animationClips(), (std::vector<engine::AnimationClip*>{idle, run3, attack}));
    EXPECT_EQ(base->animationClips(), (std::vector<engine::AnimationClip*>{idle, run, attack}));
}

TEST_F(RenderHelpersTest, ViewersCopyTheRendererSettings) {
    GameObject* go = GameObject::Create("Rock");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->lightmapIndex = 3;
    renderer->lightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0};
    renderer->SetSortingLayerName("UIFront");
    renderer->SetSortingOrder(12);
    auto* lightmap = go->AddComponent<Zor::LightMapViewer>();
    auto* sorting = go->AddComponent<Zor::RendererSortLayerViewer>();
    EXPECT_EQ(sorting->_layerName, "UIFront");
    EXPECT_EQ(sorting->_layerIndex, 12);
    EXPECT_EQ(lightmap->_lightMapIndex, -1) << "read on the first frame";
    engine->Step(0.1f);
    EXPECT_EQ(lightmap->_lightMapIndex, 3);
    EXPECT_EQ(lightmap->_lightMaplightmapScaleOffset, Vector4(0.5f, 0.5f, 0.25f, 0));
    EXPECT_EQ(renderer->lightmapIndex, 3);

    auto* bare = GameObject::Create("Bare")->AddComponent<Zor::RendererSortLayerViewer>();
    EXPECT_EQ(bare->_layerName, "");
    EXPECT_EQ(bare->_layerIndex, 0);
}

} // namespace
} // namespace fxtest
