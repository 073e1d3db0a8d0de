// Each setter driving its target over simulated frames (a quarter second each): transform
// placement, material and property-block values, object activity, enabled flags, fields through
// the field registry (a UI graphic's colour among them), particle modules; and the bindings a setter does not
// support.
#include "FxFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <limits>

namespace fxtest {
namespace {

using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::Vector4;
using K = SerializedPropertyType;
using S = PropertySetterType;

constexpr float kDt = 0.25f;
constexpr float kInf = std::numeric_limits<float>::infinity();

// 1 until t, then 0.
AnimationCurve OnUntil(float t) {
    return AnimationCurve({{0, 1, 0, kInf}, {t, 0, 0, 0}});
}

struct SettersTest : FxTest {
    // One frame. An animation enabled between frames is evaluated at 0 when enabled and again in
    // the first frame, then at kDt, 2 kDt... in the frames after.
    void Frame() { engine->Step(kDt); }
};

TEST_F(SettersTest, TransformPlacementFollowsItsCurvesAndHoldsTheRest) {
    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->SetLocalPosition({1, 2, 3});
    coin->transform()->SetLocalScale({1, 1, 1});
    AnimationBuilder b(coin);
    engine::Transform* t = coin->transform();
    const int rise = b.Line(0, 0, 1, 4);
    const int turn = b.Line(0, 0, 1, 90);
    const int grow = b.Line(0, 1, 1, 3);
    b.Add(t, t, S::Transform, Binding("pos", {"m_LocalPosition"}, K::Vector3, {-1, rise, -1}, 1));
    b.Add(t, t, S::Transform, Binding("euler", {"m_LocalEulerAnglesHint"}, K::Vector3, {-1, turn, -1}, 1));
    b.Add(t, t, S::Transform, Binding("scale", {"m_LocalScale"}, K::Vector3, {grow, grow, -1}, 1));
    b.Play();
    Frame();
    for (int frame = 0; frame < 4; ++frame) {
        const float time = frame * kDt;
        SCOPED_TRACE(time);
        EXPECT_NEAR(t->localPosition().y, 4 * time, 1e-5f);
        EXPECT_EQ(t->localPosition().x, 1.0f) << "x has no curve: it keeps its value from the start";
        EXPECT_EQ(t->localPosition().z, 3.0f);
        EXPECT_NEAR(t->localEulerAngles().y, 90 * time, 1e-3f);
        EXPECT_NEAR(t->localScale().x, 1 + 2 * time, 1e-5f);
        EXPECT_EQ(t->localScale().z, 1.0f);
        t->SetLocalPosition({9, t->localPosition().y, 9}); // moved by someone else between frames
        Frame();
    }
}

TEST_F(SettersTest, RotationIsSetFromFourCurves) {
    GameObject* go = GameObject::Create("Spinner");
    AnimationBuilder b(go);
    engine::Transform* t = go->transform();
    const engine::Quaternion q = engine::Quaternion::Euler(0, 90, 0);
    const int x = b.Curve(AnimationCurve::Constant(0, 1, q.x));
    const int y = b.Curve(AnimationCurve::Constant(0, 1, q.y));
    const int z = b.Curve(AnimationCurve::Constant(0, 1, q.z));
    const int w = b.Curve(AnimationCurve::Constant(0, 1, q.w));
    b.Add(t, t, S::Transform, Binding("rot", {"m_LocalRotation"}, K::Quaternion, {x, y, z, w}, 1));
    b.Play();
    Frame();
    EXPECT_NEAR(t->localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(SettersTest, MaterialBindingsDriveTheRendererPropertyBlock) {
    GameObject* go = GameObject::Create("Glow");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* material = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Zor/UI/Default"));
    material->SetColor("_TintColor", Color(0.2f, 0.4f, 0.6f, 1));
    material->SetVector("_Wave", Vector4(5, 6, 7, 8));
    renderer->SetSharedMaterial(material);
    AnimationBuilder b(go);
    const int fade = b.Line(0, 1, 1, 0);
    const int glow = b.Line(0, 0, 1, 2);
    b.Add(go->transform(), renderer, S::Material,
          Binding("tint", {"material", "_TintColor"}, K::Color, {-1, -1, -1, fade}, 1));
    b.Add(go->transform(), renderer, S::Material,
          Binding("glow", {"material", "_Glow"}, K::Float, {glow}, 1));
    b.Add(go->transform(), renderer, S::Material,
          Binding("wave", {"material", "_Wave"}, K::Vector4, {-1, -1, -1, glow}, 1));
    FastAnimation::FastAnimation* animation = b.Play();
    engine::MaterialPropertyBlock* used = animation->GetMaterialPropertyBlock(go->transform(), nullptr);
    ASSERT_NE(used, nullptr);
    Frame();
    for (int frame = 0; frame < 3; ++frame) {
        const float time = frame * kDt;
        SCOPED_TRACE(time);
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        const Color tint = block.GetColor("_TintColor");
        EXPECT_NEAR(tint.a, 1 - time, 1e-5f);
        // Channels without curves keep the material's value (not zero).
        EXPECT_EQ(Color(tint.r, tint.g, tint.b, 0), Color(0.2f, 0.4f, 0.6f, 0));
        EXPECT_NEAR(block.GetFloat("_Glow"), 2 * time, 1e-5f);
        EXPECT_EQ(block.GetVector("_Wave").x, 5.0f);
        EXPECT_NEAR(block.GetVector("_Wave").w, 2 * time, 1e-5f);
        EXPECT_NEAR(used->GetFloat("_Glow"), 2 * time, 1e-5f);
        Frame();
    }
    EXPECT_EQ(material->GetColor("_TintColor"), Color(0.2f, 0.4f, 0.6f, 1))
        << "the shared material is not touched";
    engine::MaterialPropertyBlock other;
    EXPECT_EQ(animation->GetMaterialPropertyBlock(go->transform(), &other), used);
    EXPECT_EQ(animation->GetMaterialPropertyBlock(GameObject::Create("x")->transform(), &other), &other);
}

TEST_F(SettersTest, ObjectActivityAndEnabledFlagsFollowTheirCurves) {
    GameObject* root = GameObject::Create("Root");
    GameObject* sparkle = GameObject::Create("Sparkle");
    sparkle->transform()->SetParent(root->transform());
    auto* renderer = root->AddComponent<engine::MeshRenderer>();
    auto* light = root->AddComponent<engine::Light>();
    AnimationBuilder b(root);
    const int until = b.Curve(OnUntil(0.5f));
    b.Add(sparkle->transform(), sparkle, S::SceneObject,
          Binding("active", {"m_IsActive"}, K::Boolean, {until}, 1));
    b.Add(root->transform(), renderer, S::Component, Binding("r", {"m_Enabled"}, K::Boolean, {until}, 1));
    b.Add(root->transform(), light, S::Component, Binding("l", {"m_Enabled"}, K::Boolean, {until}, 1));
    b.AlwaysUpdate(sparkle->transform());
    b.Play();
    Frame(); // evaluated at 0
    EXPECT_TRUE(sparkle->activeSelf());
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(light->enabled());
    Frame(); // 0.25
    Frame(); // 0.5
    EXPECT_FALSE(sparkle->activeSelf());
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(light->enabled());
}

TEST_F(SettersTest, FieldBindingsReachComponentFieldsByName) {
    GameObject* go = GameObject::Create("Panel");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->color = Color(0.5f, 0.5f, 0.5f, 1);
    auto* light = go->AddComponent<engine::Light>();
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->main().startLifetime.scalar = 7;
    auto* renderer = GameObject::Create("Quad")->AddComponent<engine::MeshRenderer>();
    auto* material = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Zor/UI/Default"));
    renderer->SetSharedMaterial(material);
    AnimationBuilder b(go);
    engine::Transform* t = go->transform();
    const int down = b.Line(0, 1, 1, 0);
    const int up = b.Line(0, 0, 1, 4);
    b.Add(t, group, S::Default, Binding("CanvasGroup/alpha", {"alpha"}, K::Float, {down}, 1));
    b.Add(t, sprite, S::Default, Binding("SpriteRenderer/color", {"color"}, K::Color, {-1, -1, -1, down}, 1));
    b.Add(t, light, S::Default, Binding("Light/intensity", {"intensity"}, K::Float, {up}, 1));
    b.Add(t, particles, S::Default,
          Binding("ParticleSystem/startSize", {"InitialModule", "startSize", "scalar"}, K::Float, {up}, 1));
    b.Add(t, renderer, S::Default,
          Binding("Renderer/offset", {"sharedMaterial", "mainTextureOffset"}, K::Vector2, {up, -1}, 1));
    b.Add(t, renderer, S::Default,
          Binding("Renderer/color", {"sharedMaterial", "color"}, K::Color, {-1, down, -1, -1}, 1));
    b.Play();
    Frame();
    Frame();
    Frame(); // evaluated at 0.5
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
    EXPECT_EQ(sprite->color.r, 0.5f) << "channels without curves keep the field's value";
    EXPECT_NEAR(light->intensity, 2.0f, 1e-5f);
    EXPECT_NEAR(particles->main().startSize.scalar, 2.0f, 1e-5f);
    EXPECT_EQ(particles->main().startLifetime.scalar, 7.0f) << "the module is written back whole";
    EXPECT_NEAR(material->mainTextureOffset().x, 2.0f, 1e-5f);
    EXPECT_EQ(material->mainTextureOffset().y, 0.0f);
    EXPECT_NEAR(material->color().g, 0.5f, 1e-5f) << "a material colour through the renderer's reference";
    EXPECT_EQ(material->color().a, 0.0f);
}

TEST_F(SettersTest, FieldBindingsFadeAGraphicsColourAndItsMeshFollows) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
    canvas->gameObject()->AddComponent<engine::Canvas>();
    GameObject* go = GameObject::Create("Coin");
    go->AddComponent<engine::RectTransform>()->SetParent(canvas, false);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(Color(1, 0.8f, 0.2f, 1));
    GameObject* glow = GameObject::Create("Glow");
    glow->AddComponent<engine::RectTransform>()->SetParent(canvas, false);
    auto* raw = glow->AddComponent<engine::RawImage>();
    AnimationBuilder b(go);
    const int fade = b.Line(0, 1, 1, 0);
    const int redden = b.Line(0, 0, 1, 1);
    engine::Transform* t = go->transform();
    b.Add(t, image, S::Default, Binding("Image/color", {"color"}, K::Color, {-1, -1, -1, fade}, 1));
    b.Add(glow->transform(), raw, S::Default,
          Binding("RawImage/color", {"color"}, K::Color, {redden, -1, -1, -1}, 1));
    b.Play();
    Frame();
    for (int frame = 0; frame < 4; ++frame) {
        const float time = frame * kDt;
        SCOPED_TRACE(time);
        EXPECT_NEAR(image->color().a, 1 - time, 1e-5f);
        EXPECT_EQ(image->color().g, 0.8f) << "channels without curves keep the graphic's value";
        EXPECT_NEAR(raw->color().r, time, 1e-5f);
        EXPECT_EQ(raw->color().b, 1.0f);
        ASSERT_EQ(image->builtMesh().currentVertCount(), 4);
        EXPECT_EQ(image->builtMesh().vertices()[0].color, engine::Color32(image->color()))
            << "the new colour is in the mesh rebuilt that frame";
        Frame();
    }
}

TEST_F(SettersTest, ParticleModulesFollowTheirCurves) {
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().startColor.minColor = Color(1, 0, 0, 1);
    AnimationBuilder b(go);
    const int rate = b.Line(0, 10, 1, 50);
    const int size = b.Line(0, 1, 1, 3);
    const int fade = b.Line(0, 1, 1, 0);
    engine::Transform* t = go->transform();
    b.Add(t, ps, S::ParticleSystem,
          Binding("rate", {"EmissionModule", "rateOverTime", "scalar"}, K::Float, {rate}, 1));
    b.Add(t, ps, S::ParticleSystem,
          Binding("size", {"InitialModule", "startSize", "scalar"}, K::Float, {size}, 1));
    b.Add(t, ps, S::ParticleSystem,
          Binding("color", {"InitialModule", "startColor", "minColor"}, K::Color, {-1, -1, -1, fade}, 1));
    b.Add(t, ps, S::ParticleSystem,
          Binding("other", {"EmissionModule", "rateOverDistance", "minScalar"}, K::Float, {rate}, 1));
    b.Play();
    Frame();
    for (int frame = 0; frame < 4; ++frame) {
        const float time = frame * kDt;
        SCOPED_TRACE(time);
        EXPECT_NEAR(ps->emission().rateOverTime.scalar, 10 + 40 * time, 1e-4f);
        EXPECT_NEAR(ps->main().startSize.scalar, 1 + 2 * time, 1e-5f);
        EXPECT_NEAR(ps->main().startColor.minColor.a, 1 - time, 1e-5f);
        EXPECT_EQ(ps->main().startColor.minColor.r, 1.0f);
        EXPECT_EQ(ps->main().startColor.maxColor, Color::white);
        EXPECT_EQ(ps->emission().rateOverDistance.scalar, 0.0f)
            << "a last segment other than scalar changes nothing";
        Frame();
    }
}

TEST_F(SettersTest, UnsupportedBindingsAreLoggedWhenDueAndSkipped) {
    engine::LogCapture log;
    GameObject* go = GameObject::Create("Broken");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    AnimationBuilder b(go);
    const int up = b.Line(0, 0, 1, 1);
    engine::Transform* t = go->transform();
    // A material binding whose path has no shader property segment, and one after it that works.
    b.Add(t, renderer, S::Material, Binding("short", {"material"}, K::Float, {up}, 1));
    b.Add(t, renderer, S::Material, Binding("ok", {"material", "_Glow"}, K::Float, {up}, 1));
    b.Add(t, t, S::Transform, Binding("odd", {"m_Skew"}, K::Vector3, {up, up, up}, 1));
    b.Add(t, t, S::Transform, Binding("wrongKind", {"m_LocalPosition"}, K::Float, {up}, 1));
    b.Add(t, go, S::SceneObject, Binding("nothing", {}, K::Float, {up}, 1));
    b.Add(t, renderer, S::Material, Binding("farCurve", {"material", "_Far"}, K::Float, {99}, 1));
    b.Play();
    Frame();
    Frame();
    auto lines = [&](const std::string& key) {
        int n = 0;
        for (const auto& m : log.Messages(engine::LogType::Error)) {
            n += m == "EffectAnimCurveUtility>> 不支持的属性类型！Name = Broken BindingKey = " + key;
        }
        return n;
    };
    // Enabling, then two frames: three passes in which each binding is due.
    EXPECT_EQ(lines("short"), 3);
    EXPECT_EQ(lines("odd"), 3);
    EXPECT_EQ(lines("wrongKind"), 3);
    EXPECT_EQ(lines("nothing"), 3);
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_NEAR(block.GetFloat("_Glow"), kDt, 1e-6f) << "the other bindings go on";
    EXPECT_EQ(block.GetFloat("_Far"), 0.0f) << "a curve index outside the pool reads nothing";
}

TEST_F(SettersTest, AFieldBindingOfAKindFieldsDoNotTakeIsReportedOnceAndNeverApplied) {
    engine::LogCapture log;
    GameObject* a = GameObject::Create("A");
    GameObject* c = GameObject::Create("C");
    for (GameObject* go : {a, c}) {
        auto* meter = go->AddComponent<Meter>();
        AnimationBuilder b(go);
        const int up = b.Line(0, 0, 1, 1);
        b.Add(go->transform(), meter, S::Default,
              Binding("Meter/level", {"level"}, K::Quaternion, {up, up, up, up}, 1));
        b.Play();
        Frame();
        EXPECT_TRUE(meter->writes.empty());
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "the failure is remembered for the key";
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "EffectAnimCurveUtility>> 不支持的属性类型！Name = A PropertyType = Quaternion"));
}

TEST_F(SettersTest, FieldSettersAreSharedByTargetTypeAndKeyNeverAcrossTypes) {
    // One binding key on two targets of different types with a field of that name each.
    GameObject* go = GameObject::Create("Mixed");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* light = go->AddComponent<engine::Light>();
    auto* other = GameObject::Create("Other")->AddComponent<engine::SpriteRenderer>();
    AnimationBuilder b(go);
    const int fade = b.Line(0, 1, 1, 0);
    for (engine::Object* target : std::initializer_list<engine::Object*>{sprite, light, other}) {
        b.Add(go->transform(), target, S::Default,
              Binding("color", {"color"}, K::Color, {-1, -1, fade, -1}, 1));
    }
    b.Play();
    Frame();
    Frame(); // evaluated at 0.25
    EXPECT_NEAR(sprite->color.b, 0.75f, 1e-5f);
    EXPECT_NEAR(light->color.b, 0.75f, 1e-5f);
    EXPECT_EQ(light->color.r, 1.0f);
    EXPECT_EQ(light->intensity, 1.0f) << "no other field of the light is written";
    EXPECT_NEAR(other->color.b, 0.75f, 1e-5f);
    EXPECT_EQ(FastAnimation::FastAnimationManager::ReflectedFieldInfos.size(), 2u)
        << "one setter per target type for the key";
}

} // namespace
} // namespace fxtest
