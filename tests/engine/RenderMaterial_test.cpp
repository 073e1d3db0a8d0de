// Shaders by name, property ids, global properties, materials, property blocks and the material
// slots of renderers.
#include "RenderFixture.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

#include <set>

using namespace engine;

namespace {
using MaterialTest = enginetest::RenderTest;
}

TEST_F(MaterialTest, PropertyNamesInternToStableDistinctIds) {
    const int main = Shader::PropertyToID("_MainTex");
    EXPECT_EQ(Shader::PropertyToID("_MainTex"), main);
    EXPECT_EQ(Shader::PropertyToID(std::string("_Main") + "Tex"), main);
    std::set<int> ids;
    for (const char* n : {"_MainTex", "_maintex", "_Color", "_Offsets", "", "_BaseTex"}) {
        ids.insert(Shader::PropertyToID(n));
    }
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(Shader::IDToPropertyName(main), "_MainTex");
    EXPECT_EQ(Shader::IDToPropertyName(-1), "");
}

TEST_F(MaterialTest, BuiltInShadersAreFoundAndCanBeMadeToFail) {
    for (std::string_view name : Shader::BuiltInNames()) {
        Shader* s = Shader::Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->name(), name);
        EXPECT_EQ(Shader::Find(name), s) << "one object per record";
    }
    EXPECT_EQ(Shader::Find("Hidden/ImageEffect/PostProcessEffect")->passCount(), 7);
    EXPECT_EQ(Shader::Find("Zor/UI/Default")->renderQueue(), Shader::kTransparentQueue);
    EXPECT_EQ(Shader::Find("zor/ui/default"), nullptr);
    EXPECT_EQ(Shader::Find("Missing/Shader"), nullptr);

    Shader::Unregister("Zor/UI/UIGray");
    EXPECT_EQ(Shader::Find("Zor/UI/UIGray"), nullptr);
    Shader* custom = Shader::Register("Test/Custom", 3);
    EXPECT_EQ(Shader::Find("Test/Custom"), custom);
    EXPECT_EQ(custom->passCount(), 3);
}

TEST_F(MaterialTest, ShaderRecordsOutliveAnEngineShutDownOnlyWhenBuiltIn) {
    Shader* before = Shader::Find("Zor/UI/Default");
    Ref<Shader> ref(before);
    Shader::Register("Test/Custom");
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_FALSE(ref);
    Shader* after = Shader::Find("Zor/UI/Default");
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(Ref<Shader>(after));
    EXPECT_EQ(Shader::Find("Test/Custom"), nullptr);
}

TEST_F(MaterialTest, GlobalPropertiesByIdAndByNameAreOneStore) {
    Shader::SetGlobalFloat("g_time", 12.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("g_time")), 12.5f);
    Shader::SetGlobalVector(Shader::PropertyToID("_Wind"), {1, 2, 3, 4});
    EXPECT_EQ(Shader::GetGlobalVector("_Wind"), (Vector4{1, 2, 3, 4}));
    Shader::SetGlobalColor("_Tint", Color::red);
    EXPECT_EQ(Shader::GetGlobalColor("_Tint"), Color::red);
    auto* tex = ObjectStore::Create<Texture2D>(1, 1);
    Shader::SetGlobalTexture("_Noise", tex);
    EXPECT_EQ(Shader::GetGlobalTexture("_Noise"), tex);
    Object::DestroyImmediate(tex);
    EXPECT_EQ(Shader::GetGlobalTexture("_Noise"), nullptr) << "a destroyed texture reads as null";
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("never_set"), 0.0f);
    Shader::ResetRegistry();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("g_time"), 0.0f);
}

TEST_F(MaterialTest, UnsetAndMismatchedPropertiesReadAsZero) {
    auto* m = ObjectStore::Create<Material>(Shader::Find("Zor/UI/Default"));
    EXPECT_EQ(m->name(), "Zor/UI/Default");
    EXPECT_FALSE(m->HasProperty("_Color"));
    EXPECT_EQ(m->color(), Color(0, 0, 0, 0));
    EXPECT_EQ(m->mainTexture(), nullptr);
    EXPECT_FLOAT_EQ(m->GetFloat("_X"), 0.0f);
    EXPECT_EQ(m->GetInt("_X"), 0);
    EXPECT_EQ(m->GetVector("_X"), Vector4{});
    EXPECT_FALSE(m->HasProperty("_X")) << "reading does not add";

    struct Case {
        const char* what;
        std::function<void(Material&)> set;
        std::function<bool(const Material&)> check;
    };
    const Case cases[] = {
        {"int reads as float", [](Material& x) { x.SetInt("_P", 3); },
         [](const Material& x) {
             return x.GetFloat("_P") == 3.0f;
         }},
        {"float reads as truncated int", [](Material& x) { x.SetFloat("_P", 2.75f); },
         [](const Material& x) {
             return x.GetInt("_P") == 2;
         }},
        {"colour reads as vector", [](Material& x) { x.SetColor("_P", Color(1, 2, 3, 4)); },
         [](const Material& x) {
             return x.GetVector("_P") == Vector4{1, 2, 3, 4};
         }},
        {"float reads as zero colour", [](Material& x) { x.SetFloat("_P", 1.0f); },
         [](const Material& x) {
             return x.GetColor("_P") == Color(0, 0, 0, 0);
         }},
        {"vector reads as null texture",
         [](Material& x) {
             x.SetVector("_P", {1, 1, 1, 1});
         },
         [](const Material& x) {
             return x.GetTexture("_P") == nullptr && x.HasProperty("_P");
         }},
    };
    for (const Case& c : cases) {
        auto* fresh = ObjectStore::Create<Material>(Shader::Find("Zor/UI/Default"));
        c.set(*fresh);
        EXPECT_TRUE(c.check(*fresh)) << c.what;
    }
}

TEST_F(MaterialTest, CopyIsIndependentOfTheOriginal) {
    auto* tex = ObjectStore::Create<Texture2D>(2, 2);
    auto* gray = ObjectStore::Create<Material>(Shader::Find("Zor/UI/UIGray"));
    gray->SetName("gray");
    gray->SetFloat("_Gray", 1.0f);
    gray->SetMainTexture(tex);
    gray->SetRenderQueue(3100);

    auto* copy = ObjectStore::Create<Material>(*gray);
    EXPECT_NE(copy->GetInstanceID(), gray->GetInstanceID());
    EXPECT_EQ(copy->name(), "gray");
    EXPECT_EQ(copy->shader(), gray->shader());
    EXPECT_FLOAT_EQ(copy->GetFloat("_Gray"), 1.0f);
    EXPECT_EQ(copy->mainTexture(), tex);
    EXPECT_EQ(copy->renderQueue(), 3100);

    copy->SetFloat("_Gray", 0.0f);
    copy->SetColor(Color::red);
    gray->SetFloat("_Extra", 5.0f);
    EXPECT_FLOAT_EQ(gray->GetFloat("_Gray"), 1.0f);
    EXPECT_FALSE(gray->HasProperty("_Color"));
    EXPECT_FALSE(copy->HasProperty("_Extra"));
}

TEST_F(MaterialTest, RenderQueueFollowsTheShaderUntilSet) {
    auto* m = ObjectStore::Create<Material>(Shader::Find("Actor/ActorDynamicShadow"));
    EXPECT_EQ(m->renderQueue(), Shader::kGeometryQueue);
    m->SetShader(Shader::Find("Sprites/Default"));
    EXPECT_EQ(m->renderQueue(), Shader::kTransparentQueue);
    m->SetRenderQueue(2450);
    EXPECT_EQ(m->renderQueue(), 2450);
    auto* none = ObjectStore::Create<Material>(nullptr);
    EXPECT_EQ(none->renderQueue(), Shader::kGeometryQueue);
}

TEST_F(MaterialTest, RendererMaterialMakesOneInstanceAndLeavesTheSharedOneAlone) {
    auto* shared = ObjectStore::Create<Material>(Shader::Find("Zor/UI/Default"));
    shared->SetName("ui");
    auto* second = ObjectStore::Create<Material>(Shader::Find("Zor/UI/UIModel"));
    auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->material(), nullptr) << "no slot, no instance";
    r->SetSharedMaterials({shared, second});

    Material* inst = r->material();
    ASSERT_NE(inst, shared);
    EXPECT_EQ(inst->name(), "ui (Instance)");
    EXPECT_EQ(r->material(), inst) << "made once";
    EXPECT_EQ(r->sharedMaterial(), inst);
    inst->SetFloat("_A", 1.0f);
    EXPECT_FALSE(shared->HasProperty("_A"));

    auto all = r->materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], inst);
    EXPECT_NE(all[1], second);
    EXPECT_EQ(r->materials(), all);

    // A material assigned afterwards is used as it is, and instanced anew on the next access.
    r->SetSharedMaterial(shared);
    EXPECT_EQ(r->sharedMaterials()[0], shared);
    EXPECT_NE(r->material(), shared);
}

TEST_F(MaterialTest, PropertyBlocksAreCopiedInAndOut) {
    auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    EXPECT_FALSE(r->HasPropertyBlock());

    block.SetColor("_Color", Color::green);
    block.SetFloat("_Cutoff", 0.5f);
    r->SetPropertyBlock(block);
    block.SetFloat("_Cutoff", 0.9f); // changes the caller's copy only

    MaterialPropertyBlock out;
    out.SetFloat("_Stale", 1.0f);
    r->GetPropertyBlock(out);
    EXPECT_FLOAT_EQ(out.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(out.GetColor("_Color"), Color::green);
    EXPECT_FALSE(out.HasProperty(Shader::PropertyToID("_Stale"))) << "the read replaces the block";

    r->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(r->HasPropertyBlock());
}

TEST_F(MaterialTest, RemovingOnePropertyOfABlockKeepsTheOthers) {
    MaterialPropertyBlock block;
    block.SetVector("_ClipRect", Vector4(1, 2, 3, 4));
    block.SetFloat("_UseUIRectClip", 1);
    block.SetFloat("_UVSpeed", 3);
    block.Remove("_ClipRect");
    block.Remove("_Never");
    EXPECT_FALSE(block.HasProperty(Shader::PropertyToID("_ClipRect")));
    EXPECT_EQ(block.GetVector("_ClipRect"), Vector4(0, 0, 0, 0)) << "reads as unset";
    EXPECT_EQ(block.GetFloat("_UseUIRectClip"), 1);
    EXPECT_EQ(block.GetFloat("_UVSpeed"), 3);
    block.Remove("_UseUIRectClip");
    block.Remove("_UVSpeed");
    EXPECT_TRUE(block.isEmpty());
}
