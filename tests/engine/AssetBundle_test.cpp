// Bundles built by the test: loading, assets by name and kind, unloading, asynchronous loads,
// object templates with serialised fields, and live copies.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/ShaderVariantCollection.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAsset.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::BundleBuilder;
using enginetest::EngineTest;
using nlohmann::json;

namespace {

class Holder : public Behaviour {
    ZOR_OBJECT(Holder, Behaviour, "Test.Holder")
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Vector3 offset;
    Color tint = Color::white;
    Ref<GameObject> target;
    Ref<Holder> buddy;
    Ref<Texture2D> icon;
    std::string labelInAwake = "<no awake>";
    void Awake() override { labelInAwake = label; }

    static void DeclareFields(SerializedFields::Declarer<Holder>& f) {
        f.Field("count", &Holder::count)
            .Field("speed", &Holder::speed)
            .Field("label", &Holder::label)
            .Field("offset", &Holder::offset)
            .Field("tint", &Holder::tint)
            .Field("target", &Holder::target)
            .Field("buddy", &Holder::buddy)
            .Field("icon", &Holder::icon);
    }
};

struct AssetBundleTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        SerializedFields::Declare<Holder>();
    }
    static json Template() {
        return json{
            {"name", "Panel"},
            {"id", 1},
            {"layer", 5},
            {"position", {1, 2, 3}},
            {"components",
             {{{"type", "Test.Holder"},
               {"id", 2},
               {"fields",
                {{"count", 7},
                 {"label", "root"},
                 {"offset", {0.5, 1, 2}},
                 {"tint", {1, 0, 0, 1}},
                 {"target", {{"ref", 3}}},
                 {"buddy", {{"ref", 4}}},
                 {"icon", {{"asset", "icon"}}}}}}}},
            {"children",
             {{{"name", "Child"},
               {"id", 3},
               {"active", false},
               {"components", {{{"type", "Test.Holder"}, {"id", 4}, {"fields", {{"label", "child"}}}}}}}}}};
    }
    static BundleBuilder Everything() {
        BundleBuilder b("ui/main.ab");
        b.Text("Title", "hello")
            .Text("Blob", std::string("\x00\x01\x02", 3), "bytes")
            .Add("icon", "texture", BundleBuilder::Png(4, 2))
            .Atlas("elements", {8, 16}, {{"a", 0, 0, 0, 4, 4}, {"b", 0, 4, 0, 4, 4}, {"c", 1, 0, 0, 8, 8}})
            .Json("Panel", "template", Template())
            .Json("Level", "scene", json{{"roots", {{{"name", "r1"}}, {{"name", "r2"}}}}})
            .Json(
                "Warm", "shadervariants",
                json{{"variants", {{{"shader", "Zor/UI/Default"}, {"keywords", {"A"}}}, {{"shader", "X"}}}}});
        return b;
    }
};

TEST_F(AssetBundleTest, AssetsLoadByNameAndKind) {
    AssetBundle* bundle = AssetBundle::LoadFromMemory(Everything().Bytes());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->bundleName(), "ui/main.ab");
    EXPECT_TRUE(bundle->Contains("icon"));
    EXPECT_FALSE(bundle->Contains("Icon")) << "asset names are exact";
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 7u);

    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Title")->text(), "hello");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Blob")->bytes().size(), 3u);
    Texture2D* icon = bundle->LoadAsset<Texture2D>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), 4);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("icon"), icon) << "the same object while it lives";
    EXPECT_EQ(bundle->LoadAsset("icon"), icon) << "any kind";

    auto* atlas = bundle->LoadAsset<SpriteAtlas>("elements");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->pageCount(), 2);
    EXPECT_EQ(atlas->spriteCount(), 3);
    Sprite* c = atlas->GetSprite("c");
    EXPECT_EQ(c->texture(), atlas->GetPage(1));
    EXPECT_EQ(bundle->LoadAsset<SceneAsset>("Level")->rootCount(), 2);
    auto* warm = bundle->LoadAsset<ShaderVariantCollection>("Warm");
    EXPECT_EQ(warm->variantCount(), 2);
    EXPECT_EQ(warm->shaderCount(), 2);

    struct Miss {
        const char* name;
        const TypeInfo& type;
    } misses[] = {{"icon", SpriteAtlas::StaticType()},
                  {"Panel", Texture2D::StaticType()},
                  {"Title", ObjectTemplate::StaticType()},
                  {"absent", Object::StaticType()}};
    for (const auto& m : misses) {
        EXPECT_EQ(bundle->LoadAsset(m.name, m.type), nullptr) << m.name;
    }
}

TEST_F(AssetBundleTest, BadBundlesAreRefused) {
    LogCapture log;
    auto zip = [](std::function<void(BundleArchive&)> change) {
        BundleArchive a;
        a.bundleName = "x.ab";
        a.assets.push_back({"t", "text", "t.txt"});
        a.files["t.txt"] = {'h'};
        change(a);
        return a.Write();
    };
    struct Case {
        std::string what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not a zip", {'P', 'K', 3, 4, 1, 2, 3}},
        {"unknown kind", zip([](BundleArchive& a) { a.assets[0].kind = "movie"; })},
        {"missing file", zip([](BundleArchive& a) { a.assets[0].file = "nope"; })},
        {"asset twice", zip([](BundleArchive& a) { a.assets.push_back(a.assets[0]); })},
        {"no name", zip([](BundleArchive& a) { a.bundleName.clear(); })},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes), nullptr) << c.what;
    }
    EXPECT_EQ(log.Count(LogType::Error), std::size(cases));
    EXPECT_NE(AssetBundle::LoadFromMemory(zip([](BundleArchive&) {})), nullptr);
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysWhatWasLoaded) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(Everything().Bytes());
        ASSERT_TRUE(bundle);
        EXPECT_EQ(AssetBundle::LoadFromMemory(Everything().Bytes()), nullptr)
            << "one bundle of a name at a time";
        Ref<Texture2D> icon = bundle->LoadAsset<Texture2D>("icon");
        Ref<SpriteAtlas> atlas = bundle->LoadAsset<SpriteAtlas>("elements");
        Ref<Texture2D> page = atlas->GetPage(1);
        Ref<ObjectTemplate> panel = bundle->LoadAsset<ObjectTemplate>("Panel");
        bundle->Unload(all);
        EXPECT_FALSE(bundle);
        EXPECT_EQ(AssetBundle::FindLoaded("ui/main.ab"), nullptr);
        EXPECT_EQ(static_cast<bool>(icon), !all);
        EXPECT_EQ(static_cast<bool>(atlas), !all);
        EXPECT_EQ(static_cast<bool>(page), !all);
        EXPECT_EQ(static_cast<bool>(panel), !all);
        if (!all) {
            for (Object* o : {static_cast<Object*>(icon.get()), static_cast<Object*>(page.get()),
                              static_cast<Object*>(atlas.get()), static_cast<Object*>(panel.get())}) {
                Object::DestroyImmediate(o);
            }
        }
    }
}

TEST_F(AssetBundleTest, AsynchronousLoadsFinishInALaterFrame) {
    auto create = AssetBundle::LoadFromMemoryAsync(Everything().Bytes());
    EXPECT_FALSE(create->isDone());
    EXPECT_EQ(create->assetBundle(), nullptr);
    engine->Step(0.016f);
    ASSERT_TRUE(create->isDone());
    AssetBundle* bundle = create->assetBundle();
    ASSERT_NE(bundle, nullptr);

    auto good = bundle->LoadAssetAsync("Title", TextAsset::StaticType());
    auto wrong = bundle->LoadAssetAsync("Title", Texture2D::StaticType());
    EXPECT_FALSE(good->isDone());
    engine->Step(0.016f);
    ASSERT_TRUE(good->isDone());
    EXPECT_EQ(Cast<TextAsset>(good->asset())->text(), "hello");
    EXPECT_TRUE(wrong->isDone());
    EXPECT_EQ(wrong->asset(), nullptr);
}

TEST_F(AssetBundleTest, TemplatesInstantiateWithFieldsAndReferences) {
    AssetBundle* bundle = AssetBundle::LoadFromMemory(Everything().Bytes());
    auto* panel = bundle->LoadAsset<ObjectTemplate>("Panel");
    ASSERT_NE(panel, nullptr);
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});

    GameObject* a = Instantiate(panel, parent->transform());
    GameObject* b = Instantiate(panel, parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Panel(Clone)");
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->transform()->localPosition(), Vector3(1, 2, 3)) << "the template's local placement";
    auto* h = a->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->labelInAwake, "root") << "fields are set before Awake";
    EXPECT_EQ(h->count, 7);
    EXPECT_EQ(h->offset, Vector3(0.5f, 1, 2));
    EXPECT_EQ(h->tint, Color(1, 0, 0, 1));
    GameObject* child = a->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(h->target.get(), child) << "a reference into the same tree";
    EXPECT_EQ(h->buddy.get(), child->GetComponentInChildren<Holder>(true));
    EXPECT_EQ(child->GetComponentInChildren<Holder>(true)->labelInAwake, "<no awake>")
        << "inactive: no Awake";
    EXPECT_EQ(h->icon.get(), bundle->LoadAsset<Texture2D>("icon")) << "an asset of the bundle";
    EXPECT_NE(b->GetComponent<Holder>()->target.get(), child) << "each instance is its own copy";
}

TEST_F(AssetBundleTest, LiveCopiesRemapInnerReferencesAndKeepOuterOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    GameObject* kid = GameObject::Create("kid");
    kid->transform()->SetParent(root->transform(), false);
    kid->transform()->SetLocalScale({2, 2, 2});
    auto* h = root->AddComponent<Holder>();
    h->label = "copied";
    h->target = kid;
    h->buddy = outside->AddComponent<Holder>();
    auto* sr = kid->AddComponent<SpriteRenderer>();
    (void)sr;

    GameObject* copy = Instantiate(root, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "root(Clone)");
    auto* ch = copy->GetComponent<Holder>();
    EXPECT_EQ(ch->label, "copied");
    GameObject* copyKid = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(ch->target.get(), copyKid);
    EXPECT_EQ(ch->buddy.get(), outside->GetComponent<Holder>());
    EXPECT_EQ(copyKid->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_NE(copyKid->GetComponent<SpriteRenderer>(), nullptr);
}

TEST_F(AssetBundleTest, MalformedTreesBuildNothing) {
    const std::size_t before = ObjectStore::Count();
    for (const json& bad : {json(5), json{{"name", 3}}, json{{"children", {{{"layer", "x"}}}}},
                            json{{"components", {{{"fields", {}}}}}}}) {
        std::string error;
        EXPECT_EQ(ObjectTree::Build(bad, nullptr, {}, &error), nullptr) << bad.dump();
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(ObjectStore::Count(), before);
    LogCapture log;
    GameObject* go = ObjectTree::Build(json{{"components", {{{"type", "No.Such"}}}}}, nullptr, {});
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "ObjectTree: Unknown component type No.Such"));
}

TEST_F(AssetBundleTest, ManifestListsNamesDependenciesAndHashes) {
    json data{{"bundles",
               {{{"name", "a.ab"},
                 {"dependencies", {"c.ab", "b.ab"}},
                 {"hash", "0123456789abcdef0123456789ABCDEF"}},
                {{"name", "b.ab"}},
                {{"name", "c.ab"}}}}};
    BundleBuilder b("Resource");
    b.Json("AssetBundleManifest", "manifest", data);
    AssetBundle* bundle = AssetBundle::LoadFromMemory(b.Bytes());
    auto* m = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(m, nullptr);
    bundle->Unload(false);
    ASSERT_TRUE(Ref<AssetBundleManifest>(m)) << "survives an unload without objects";
    EXPECT_EQ(m->GetAllAssetBundles(), (std::vector<std::string>{"a.ab", "b.ab", "c.ab"}));
    EXPECT_EQ(m->GetDirectDependencies("a.ab"), (std::vector<std::string>{"c.ab", "b.ab"}));
    EXPECT_EQ(m->GetAssetBundleHash("a.ab").ToString(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(m->GetAssetBundleHash("b.ab").isValid());
    EXPECT_TRUE(m->GetDirectDependencies("zzz").empty());
}

} // namespace
