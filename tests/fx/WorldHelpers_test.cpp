// The world's small effect helpers: the projected-shadow material slot, the particle radius as a
// plain property, and the effects' sorting-layer names.
#include "FxFixture.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "fx/world/DynamicShadowPartner.h"
#include "fx/world/EffectSorter.h"
#include "fx/world/ParticleScale.h"

#include <gtest/gtest.h>

namespace fxtest {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using Zor::DynamicShadowPartner;

struct WorldHelpersTest : FxTest {
    static Material* NewMaterial(const char* name) {
        auto* m = engine::ObjectStore::Create<Material>(engine::Shader::Find("Zor/UI/Default"));
        m->SetName(name);
        return m;
    }
    // A unit with a two-material renderer, standing on a ground object at height 2.
    engine::MeshRenderer* Unit() {
        GameObject* unit = GameObject::Create("Unit");
        auto* renderer = unit->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterials({NewMaterial("body"), NewMaterial("armour")});
        return renderer;
    }
};

TEST_F(WorldHelpersTest, AShadowSlotLivesAsLongAsThePartner) {
    engine::MeshRenderer* renderer = Unit();
    const auto own = renderer->sharedMaterials();
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, 2, 0});
    auto* partner = renderer->gameObject()->AddComponent<DynamicShadowPartner>();
    partner->baseTransform = ground->transform();
    partner->shadowColor = Color(0, 0, 0, 0.4f);
    partner->lightDirection = {1, -2, 0.5f};
    engine->Step(0.1f);
    auto materials = renderer->sharedMaterials();
    ASSERT_EQ(materials.size(), 3u);
    Material* shadow = materials.back();
    const engine::Ref<Material> kept(shadow);
    EXPECT_EQ(shadow, partner->shadowMaterial());
    EXPECT_EQ(shadow->shader(), engine::Shader::Find("Actor/ActorDynamicShadow"));
    EXPECT_EQ(shadow->GetColor("_ShadowColor"), Color(0, 0, 0, 0.4f));
    EXPECT_EQ(shadow->GetVector("_LightDir"), engine::Vector4(1, -2, 0.5f, 0));
    EXPECT_EQ(shadow->GetFloat("_BaseY"), 2.0f);

    ground->transform()->SetPosition({0, -1, 0});
    partner->shadowColor = Color::red; // read once, on the first frame
    engine->Step(0.1f);
    EXPECT_EQ(shadow->GetFloat("_BaseY"), -1.0f);
    EXPECT_EQ(shadow->GetColor("_ShadowColor"), Color(0, 0, 0, 0.4f));

    engine::Object::DestroyImmediate(partner);
    EXPECT_EQ(renderer->sharedMaterials(), own);
    engine->Step(0.1f);
    EXPECT_EQ(kept, nullptr) << "the shadow material is destroyed";
}

TEST_F(WorldHelpersTest, DestroyingThePartnerRemovesItsOwnSlotNotTheLast) {
    engine::MeshRenderer* renderer = Unit();
    auto* partner = renderer->gameObject()->AddComponent<DynamicShadowPartner>();
    partner->baseTransform = renderer->transform();
    engine->Step(0.1f);
    auto materials = renderer->sharedMaterials();
    Material* extra = NewMaterial("outline");
    materials.push_back(extra); // added by something else after the shadow
    renderer->SetSharedMaterials(materials);
    engine::Object::DestroyImmediate(partner);
    const auto left = renderer->sharedMaterials();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0]->name(), "body");
    EXPECT_EQ(left[1]->name(), "armour");
    EXPECT_EQ(left[2], extra);
}

TEST_F(WorldHelpersTest, WithoutARendererOrABaseThePartnerDoesWhatItCan) {
    engine::LogCapture log;
    GameObject* bare = GameObject::Create("Bare");
    auto* lonely = bare->AddComponent<DynamicShadowPartner>();
    lonely->baseTransform = bare->transform();
    const std::size_t objects = engine::ObjectStore::Count();
    engine->Steps(3, 0.1f);
    EXPECT_EQ(lonely->shadowMaterial(), nullptr);
    EXPECT_EQ(engine::ObjectStore::Count(), objects) << "no material is made";

    engine::MeshRenderer* renderer = Unit();
    auto* partner = renderer->gameObject()->AddComponent<DynamicShadowPartner>();
    engine->Steps(3, 0.1f);
    ASSERT_NE(partner->shadowMaterial(), nullptr);
    EXPECT_FALSE(partner->shadowMaterial()->HasProperty("_BaseY"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << "one warning, not one a frame";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "DynamicShadowPartner on Unit has no base transform"));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
    partner->baseTransform = renderer->transform();
    engine->Step(0.1f);
    EXPECT_EQ(partner->shadowMaterial()->GetFloat("_BaseY"), 0.0f);
    EXPECT_TRUE(partner->shadowMaterial()->HasProperty("_BaseY"));
}

TEST_F(WorldHelpersTest, ParticleScaleSetsTheEmissionShapeRadius) {
    GameObject* go = GameObject::Create("Smoke");
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    auto* scale = go->AddComponent<Zor::ParticleScale>();
    EXPECT_EQ(scale->Radius(), 1.0f);
    scale->SetRadius(2.5f);
    EXPECT_EQ(particles->shape().radius, 2.5f);
    // The stored field goes through the same setter.
    const nlohmann::json node{
        {"name", "Puff"},
        {"components",
         {{{"type", "ParticleSystem"}}, {{"type", "Zor.ParticleScale"}, {"fields", {{"_radius", 4}}}}}}};
    GameObject* puff = engine::ObjectTree::Build(node, nullptr, {});
    EXPECT_EQ(puff->GetComponent<engine::ParticleSystem>()->shape().radius, 4.0f);
    auto* alone = GameObject::Create("Alone")->AddComponent<Zor::ParticleScale>();
    alone->SetRadius(3);
    EXPECT_EQ(alone->Radius(), 3.0f);
}

TEST_F(WorldHelpersTest, EffectLayerNamesAreTheSortingLayersInDrawOrderWithUiHudAfterThem) {
    for (std::size_t i = 0; i < Zor::EffectSorter::s_layerNames.size(); ++i) {
        EXPECT_EQ(engine::SortingLayer::GetLayerValueFromName(Zor::EffectSorter::s_layerNames[i]),
                  static_cast<int>(i));
    }
    EXPECT_EQ(engine::SortingLayer::GetLayerValueFromName("UIHud"), 6);
    EXPECT_NE(engine::SortingLayer::NameToID("UIHud"), engine::SortingLayer::NameToID("Default"));
}

} // namespace
} // namespace fxtest
