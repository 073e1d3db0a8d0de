// The field registry: typed access to fields by name (boxes, nested value types, references, base
// types), and the stored form of declared value types, curves and the fields that are only live.
#include "engine/assets/ObjectTree.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/SerializedFields.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using nlohmann::json;

namespace {

struct Gauge {
    float level = 0.0f;
    Vector2 range{0.0f, 1.0f};
    static void DeclareFields(SerializedFields::Declarer<Gauge>& f) {
        f.Field("level", &Gauge::level).Field("range", &Gauge::range);
    }
};

class Probe final : public Behaviour {
    ZOR_OBJECT(Probe, Behaviour, "Test.Probe")
public:
    float speed = 1.0f;
    Gauge gauge;
    AnimationCurve curve;
    const Color& tint() const { return tint_; }
    void SetTint(const Color& c) {
        tint_ = c;
        ++tintWrites;
    }
    float doubled() const { return speed * 2.0f; }
    void SetDoubled(float v) { speed = v / 2.0f; }
    int tintWrites = 0;

    static void DeclareFields(SerializedFields::Declarer<Probe>& f) {
        f.Field("speed", &Probe::speed)
            .Field("gauge", &Probe::gauge)
            .Field("curve", &Probe::curve)
            .Property("tint", &Probe::tint, &Probe::SetTint)
            .Live("doubled", &Probe::doubled, &Probe::SetDoubled);
    }

private:
    Color tint_ = Color::white;
};

struct FieldRegistryTest : enginetest::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        SerializedFields::Declare<Probe>();
    }
    template <typename V> static V Read(const SerializedFields::Field& f, const void* holder) {
        FieldValue box;
        f.get(holder, box);
        return box.As<V>();
    }
    template <typename V>
    static void Write(const SerializedFields::Field& f, void* holder, FieldKind kind, const V& v) {
        FieldValue box;
        box.Store(kind, nullptr, v);
        f.set(holder, box);
    }
};

TEST_F(FieldRegistryTest, ReachesFieldsByNameThroughBoxes) {
    auto* probe = GameObject::Create("p")->AddComponent<Probe>();
    Object* holder = probe;
    const auto* speed = SerializedFields::Find(Probe::StaticType(), "speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->kind, FieldKind::Float);
    EXPECT_EQ(Read<float>(*speed, holder), 1.0f);
    Write(*speed, holder, FieldKind::Float, 3.0f);
    EXPECT_EQ(probe->speed, 3.0f);
    Write(*speed, holder, FieldKind::Color, Color::red);
    EXPECT_EQ(probe->speed, 3.0f) << "a box of another kind is not written";

    const auto* tint = SerializedFields::Find(Probe::StaticType(), "tint");
    Write(*tint, holder, FieldKind::Color, Color::red);
    EXPECT_EQ(probe->tint(), Color::red);
    EXPECT_EQ(probe->tintWrites, 1) << "a property is written through its setter";

    const auto* doubled = SerializedFields::Find(Probe::StaticType(), "doubled");
    EXPECT_FALSE(doubled->stored());
    EXPECT_EQ(Read<float>(*doubled, holder), 6.0f);

    // A declared value type: its fields are reached in the box, and the box is written back whole.
    const auto* gauge = SerializedFields::Find(Probe::StaticType(), "gauge");
    ASSERT_EQ(gauge->kind, FieldKind::Value);
    probe->gauge.range = {2, 5};
    FieldValue box;
    gauge->get(holder, box);
    EXPECT_EQ(box.valueType(), gauge->valueType);
    const auto* level = gauge->valueType->Find("level");
    Write(*level, box.data(), FieldKind::Float, 0.75f);
    gauge->set(holder, box);
    EXPECT_EQ(probe->gauge.level, 0.75f);
    EXPECT_EQ(probe->gauge.range, Vector2(2, 5));

    // Base types are searched after the type; lists and curves have no typed access.
    EXPECT_EQ(SerializedFields::Find(Probe::StaticType(), "enabled")->kind, FieldKind::Bool);
    EXPECT_EQ(SerializedFields::Find(Probe::StaticType(), "curve")->kind, FieldKind::None);
    EXPECT_EQ(SerializedFields::Find(Probe::StaticType(), "missing"), nullptr);
    EXPECT_EQ(SerializedFields::Find(Transform::StaticType(), "localPosition")->kind, FieldKind::Vector3);
}

TEST_F(FieldRegistryTest, LiveFieldsAreNeitherWrittenNorReadByTrees) {
    LogCapture log;
    const json node{{"name", "p"},
                    {"components",
                     {{{"type", "Test.Probe"},
                       {"fields",
                        {{"gauge", {{"level", 2}}},
                         {"curve", {{0, 0}, {1, 5}}},
                         {"tint", {0, 1, 0, 1}},
                         {"doubled", 40}}}}}}};
    GameObject* go = ObjectTree::Build(node, nullptr, {});
    ASSERT_NE(go, nullptr);
    auto* probe = go->GetComponent<Probe>();
    EXPECT_EQ(probe->gauge.level, 2.0f);
    EXPECT_EQ(probe->gauge.range, Vector2(0, 1)) << "left-out members keep their defaults";
    EXPECT_NEAR(probe->curve.Evaluate(0.5f), 2.5f, 1e-6f);
    EXPECT_EQ(probe->tint(), Color::green);
    EXPECT_EQ(probe->speed, 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Test.Probe has no serialised field doubled"));

    std::vector<Ref<Object>> externals;
    const json written = ObjectTree::Write(*go, externals);
    const json& transform = written["components"][0];
    EXPECT_EQ(transform["type"], "Transform");
    EXPECT_TRUE(transform["fields"].empty()) << "the transform's live fields stay out of the tree";
    const json& fields = written["components"][1]["fields"];
    EXPECT_FALSE(fields.contains("doubled"));
    EXPECT_FALSE(fields.contains("enabled"));
    EXPECT_EQ(fields["gauge"], json::parse(R"({"level": 2.0, "range": [0.0, 1.0]})"));
    EXPECT_EQ(fields["curve"], json::parse("[[0.0, 0.0, 0.0, 0.0], [1.0, 5.0, 0.0, 0.0]]"));
}

TEST_F(FieldRegistryTest, ParticleModulesAndLightsHaveStoredFields) {
    const json node{
        {"name", "fx"},
        {"components",
         {{{"type", "ParticleSystem"},
           {"fields",
            {{"InitialModule",
              {{"startSize", {{"scalar", 2}}}, {"startColor", {{"minColor", {1, 0, 0, 1}}}}}},
             {"EmissionModule", {{"enabled", false}, {"rateOverTime", {{"scalar", 30}, {"mode", 3}}}}}}}},
          {{"type", "Light"}, {"fields", {{"type", 1}, {"intensity", 2.5}, {"color", {0, 0, 1, 1}}}}}}}};
    GameObject* go = ObjectTree::Build(node, nullptr, {});
    auto* ps = go->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->main().startSize.scalar, 2.0f);
    EXPECT_EQ(ps->main().startColor.minColor, Color::red);
    EXPECT_EQ(ps->main().startColor.maxColor, Color::white);
    EXPECT_EQ(ps->main().startLifetime.scalar, 5.0f);
    EXPECT_FALSE(ps->emission().enabled);
    EXPECT_EQ(ps->emission().rateOverTime.scalar, 30.0f);
    EXPECT_EQ(ps->emission().rateOverTime.mode, ParticleSystem::MinMaxCurve::Mode::TwoConstants);
    auto* light = go->GetComponent<Light>();
    EXPECT_EQ(light->type, Light::LightType::Directional);
    EXPECT_EQ(light->intensity, 2.5f);
    EXPECT_EQ(light->color, Color::blue);

    GameObject* copy = Instantiate(go);
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->emission().rateOverTime.scalar, 30.0f);
    EXPECT_EQ(copy->GetComponent<Light>()->intensity, 2.5f);

    // Typed access reaches a module's nested curve.
    const auto* main = SerializedFields::Find(ParticleSystem::StaticType(), "InitialModule");
    FieldValue box;
    main->get(static_cast<Object*>(ps), box);
    const auto* startSize = box.valueType()->Find("startSize");
    FieldValue curve;
    startSize->get(box.data(), curve);
    EXPECT_EQ(curve.valueType()->Find("scalar")->kind, FieldKind::Float);
}

TEST_F(FieldRegistryTest, RenderersReachTheirMaterialByReference) {
    auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
    auto* material = ObjectStore::Create<Material>(Shader::Find("Zor/UI/Default"));
    renderer->SetSharedMaterial(material);
    const auto* shared = SerializedFields::Find(MeshRenderer::StaticType(), "sharedMaterial");
    ASSERT_EQ(shared->kind, FieldKind::Object);
    EXPECT_EQ(shared->objectType, &Material::StaticType());
    FieldValue box;
    shared->get(static_cast<Object*>(renderer), box);
    EXPECT_EQ(box.object(), material);

    const auto* offset = SerializedFields::Find(Material::StaticType(), "mainTextureOffset");
    ASSERT_EQ(offset->kind, FieldKind::Vector2);
    FieldValue v;
    v.Store(FieldKind::Vector2, nullptr, Vector2(0.25f, 0.5f));
    offset->set(box.object(), v);
    EXPECT_EQ(material->GetVector("_MainTex_ST"), Vector4(1, 1, 0.25f, 0.5f));
    EXPECT_EQ(material->mainTextureScale(), Vector2(1, 1));
}

} // namespace
