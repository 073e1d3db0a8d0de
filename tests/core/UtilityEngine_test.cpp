// Utility's scene helpers against real engine objects: layers, render order, hierarchy lookups,
// bone dictionaries, skinned-mesh swaps, sprite UVs and the Android store page.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/CoreTest.h"
#include "support/EngineLayers.h"
#include "support/RecordingJavaRuntime.h"

#include <memory>
#include <optional>
#include <set>

using Zor::Utility;
using namespace engine;

namespace {

struct UtilityEngineTest : coretest::CoreTest {
    std::unique_ptr<Engine> engine;
    void SetUp() override {
        CoreTest::SetUp();
        enginetest::RegisterEngineLayers();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        CoreTest::TearDown();
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
};

// root
//   a
//     a1 (inactive)
//       x
//   b
//     x
struct Tree {
    GameObject* root = GameObject::Create("root");
    GameObject* a = UtilityEngineTest::Child(root, "a");
    GameObject* a1 = UtilityEngineTest::Child(a, "a1");
    GameObject* ax = UtilityEngineTest::Child(a1, "x");
    GameObject* b = UtilityEngineTest::Child(root, "b");
    GameObject* bx = UtilityEngineTest::Child(b, "x");
    Tree() { a1->SetActive(false); }
};

} // namespace

TEST_F(UtilityEngineTest, SetLayerByNumberAndByName) {
    Tree t;
    Utility::SetLayer(t.a, 5, false);
    EXPECT_EQ(t.a->layer(), 5);
    EXPECT_EQ(t.a1->layer(), 0);
    Utility::SetLayer(t.root, "UIModel", true);
    for (GameObject* go : {t.root, t.a, t.a1, t.ax, t.b, t.bx}) {
        EXPECT_EQ(go->layer(), LayerMask::NameToLayer("UIModel")) << go->name() << ", inactive ones too";
    }

    LogCapture capture;
    Utility::SetLayer(t.root, "NoSuchLayer", true);
    Utility::SetLayer(t.root, 32, true);
    Utility::SetLayer(t.root, -1, false);
    EXPECT_EQ(t.root->layer(), LayerMask::NameToLayer("UIModel"));
    EXPECT_EQ(capture.Count(LogType::Error), 3u);
}

TEST_F(UtilityEngineTest, CopyLayerAndRenderOrderFromTheNearestCanvas) {
    auto* panel = GameObject::Create("panel");
    panel->SetLayer(LayerMask::NameToLayer("UI"));
    auto* canvas = panel->AddComponent<Canvas>();
    canvas->SetSortingLayerName("UIFront");
    canvas->sortingOrder = 120;
    GameObject* anchor = Child(Child(panel, "content"), "anchor");
    anchor->SetLayer(LayerMask::NameToLayer("UI"));

    auto* effect = GameObject::Create("effect");
    auto* r1 = effect->AddComponent<MeshRenderer>();
    GameObject* hidden = Child(effect, "hidden");
    hidden->SetActive(false);
    auto* r2 = hidden->AddComponent<SpriteRenderer>();

    Utility::CopyLayerAndRenderOrder(anchor->transform(), effect->transform());
    EXPECT_EQ(effect->layer(), LayerMask::NameToLayer("UI"));
    EXPECT_EQ(hidden->layer(), LayerMask::NameToLayer("UI"));
    for (Renderer* r : std::initializer_list<Renderer*>{r1, r2}) {
        EXPECT_EQ(r->sortingLayerName(), "UIFront");
        EXPECT_EQ(r->sortingOrder(), 120);
    }
}

TEST_F(UtilityEngineTest, CopyLayerWithoutACanvasLeavesRenderOrderAlone) {
    auto* base = GameObject::Create("base");
    base->SetLayer(4);
    auto* target = GameObject::Create("target");
    auto* r = target->AddComponent<MeshRenderer>();
    r->SetSortingLayerName("UIHud");
    r->SetSortingOrder(7);
    Utility::CopyLayerAndRenderOrder(base->transform(), target->transform());
    EXPECT_EQ(target->layer(), 4);
    EXPECT_EQ(r->sortingLayerName(), "UIHud");
    EXPECT_EQ(r->sortingOrder(), 7);
}

TEST_F(UtilityEngineTest, FindRecursiveIsDepthFirstInChildOrder) {
    Tree t;
    struct Case {
        const char* name;
        GameObject* expected;
    };
    const Case cases[] = {
        {"", t.root}, {"root", t.root},     {"x", t.ax} /* under a, before b, inactive included */,
        {"b", t.b},   {"missing", nullptr},
    };
    for (const Case& c : cases) {
        Transform* found = Utility::FindRecursive(t.root->transform(), c.name);
        EXPECT_EQ(found, c.expected ? c.expected->transform() : nullptr) << c.name;
    }
    EXPECT_EQ(Utility::FindRecursive(t.b->transform(), ""), t.b->transform());
    EXPECT_EQ(Utility::FindRecursive(nullptr, "x"), nullptr);
}

TEST_F(UtilityEngineTest, HierarchyPathFromTheRoot) {
    auto* root = GameObject::Create("Root");
    GameObject* button = Child(Child(root, "Panel"), "Button");
    EXPECT_EQ(Utility::MakeObjectPathInHierarchy(button->transform()), "/Root/Panel/Button");
    EXPECT_EQ(Utility::MakeObjectPathInHierarchy(root->transform()), "/Root");
}

TEST_F(UtilityEngineTest, BoneDictionaryHoldsActiveTransformsAndRefusesDuplicates) {
    auto* root = GameObject::Create("Bip");
    GameObject* spine = Child(root, "Spine");
    GameObject* head = Child(spine, "Head");
    GameObject* off = Child(root, "Off");
    Child(off, "Spine"); // inactive: neither listed nor a duplicate
    off->SetActive(false);
    auto bones = Utility::GetBoneDictionary(root->transform());
    EXPECT_EQ(bones.size(), 3u);
    EXPECT_EQ(bones.at("Bip").get(), root->transform());
    EXPECT_EQ(bones.at("Head").get(), head->transform());
    EXPECT_FALSE(bones.contains("Off"));

    off->SetActive(true);
    EXPECT_THROW(Utility::GetBoneDictionary(root->transform()), std::invalid_argument);
}

namespace {

// A skinned body on a skeleton of `names`, parented in a chain under `root`.
SkinnedMeshRenderer* Body(GameObject* root, const std::vector<std::string>& names) {
    std::vector<Transform*> bones;
    GameObject* parent = root;
    for (const auto& n : names) {
        parent = UtilityEngineTest::Child(parent, n);
        bones.push_back(parent->transform());
    }
    auto* smr = UtilityEngineTest::Child(root, "mesh")->AddComponent<SkinnedMeshRenderer>();
    smr->SetBones(bones);
    return smr;
}

} // namespace

TEST_F(UtilityEngineTest, ReplaceSkinnedMeshRendererTakesBonesByNameMaterialsAndMesh) {
    auto* character = GameObject::Create("character");
    SkinnedMeshRenderer* dst = Body(character, {"Hip", "Spine", "Head"});
    auto boneDic = Utility::GetBoneDictionary(character->transform());

    auto* outfit = GameObject::Create("outfit");
    SkinnedMeshRenderer* src = Body(outfit, {"Spine", "Head"});
    auto* mesh = ObjectStore::Create<Mesh>();
    auto* mat = ObjectStore::Create<Material>(Shader::Find("Actor/ActorDynamicShadow"));
    src->SetSharedMesh(mesh);
    src->SetSharedMaterials({mat});

    ASSERT_TRUE(Utility::ReplaceSkinnedMeshRenderer(dst->transform(), outfit->transform(), boneDic));
    EXPECT_EQ(dst->bones(), (std::vector<Transform*>{boneDic.at("Spine").get(), boneDic.at("Head").get()}));
    EXPECT_EQ(dst->sharedMesh(), mesh);
    EXPECT_EQ(dst->sharedMaterials(), std::vector<Material*>{mat});
}

TEST_F(UtilityEngineTest, ReplaceSkinnedMeshRendererFailuresLeaveTheTargetAsItWas) {
    auto* character = GameObject::Create("character");
    SkinnedMeshRenderer* dst = Body(character, {"Hip", "Spine"});
    const auto before = dst->bones();
    auto boneDic = Utility::GetBoneDictionary(character->transform());
    auto* outfit = GameObject::Create("outfit");
    Body(outfit, {"Spine", "Tail"});
    auto* bare = GameObject::Create("bare");

    struct Case {
        const char* what;
        Transform* dst;
        Transform* src;
        const char* error;
    };
    const Case cases[] = {
        {"no target renderer", character->transform(), outfit->transform(),
         "ReplaceSmr:No SkinnedMeshRenderer On dstSmrTrans !!"},
        {"no source renderer", dst->transform(), bare->transform(),
         "ReplaceSmr:No SkinnedMeshRenderer On newSmrRootTrans!! "},
        {"a bone not in the dictionary", dst->transform(), outfit->transform(),
         "ReplaceSmr:bone name not fit!!name = Tail"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_FALSE(Utility::ReplaceSkinnedMeshRenderer(c.dst, c.src, boneDic)) << c.what;
        EXPECT_EQ(capture.Messages(LogType::Error), std::vector<std::string>{c.error}) << c.what;
        EXPECT_EQ(dst->bones(), before) << c.what;
        EXPECT_EQ(dst->sharedMesh(), nullptr) << c.what;
    }
}

TEST_F(UtilityEngineTest, SpriteUvRect) {
    struct Case {
        int texW, texH;
        Rect rect;
        Vector4 uv;
    };
    const Case cases[] = {
        {512, 256, {0, 0, 512, 256}, {0, 0, 1, 1}},
        {512, 256, {128, 64, 64, 128}, {0.25f, 0.25f, 0.125f, 0.5f}},
        {100, 50, {25, 10, 50, 5}, {0.25f, 0.2f, 0.5f, 0.1f}},
    };
    for (const Case& c : cases) {
        Sprite* s = Sprite::Create(ObjectStore::Create<Texture2D>(c.texW, c.texH), c.rect);
        EXPECT_EQ(Utility::GetSpriteUvRect(s), c.uv);
    }
    EXPECT_EQ(Utility::GetSpriteUvRect(nullptr), (Vector4{0, 0, 1, 1}));
}

TEST_F(UtilityEngineTest, OpenAndroidShopStartsAViewIntentForTheStorePage) {
    struct Case {
        std::optional<std::string> shop;
        std::string package;
    };
    const Case cases[] = {{std::nullopt, "com.android.vending"}, {"com.example.store", "com.example.store"}};
    for (const Case& c : cases) {
        auto java = std::make_shared<zortest::RecordingJavaRuntime>(
            std::set<std::string>{"android.content.Intent", "android.net.Uri"});
        java->SetStatic("android.content.Intent", "ACTION_VIEW", std::string("android.intent.action.VIEW"));
        zortest::ScopedJavaRuntime scope(java);
        if (c.shop) {
            Utility::OpenAndroidShop("com.zor.game", *c.shop);
        } else {
            Utility::OpenAndroidShop("com.zor.game");
        }
        const std::vector<std::string> expected{
            "new android.content.Intent()",
            "android.content.Intent.ACTION_VIEW",
            "#2 = android.net.Uri.parse(\"market://details?id=com.zor.game\")",
            "#3 = #1.setAction(\"android.intent.action.VIEW\")",
            "#4 = #1.setData(#2)",
            "#5 = #1.setPackage(\"" + c.package + "\")",
            "currentActivity",
            "#7 = #6.startActivity(#1)",
        };
        EXPECT_EQ(java->journal, expected);
    }
}

TEST_F(UtilityEngineTest, OpenAndroidShopWithoutJavaOnlyWarns) {
    LogCapture capture;
    Utility::OpenAndroidShop("com.zor.game");
    EXPECT_TRUE(
        capture.Contains(LogType::Warning, "Utility.OpenAndroidShop: No Java runtime on this platform"));

    // A runtime without the classes refuses before anything is made.
    auto java = std::make_shared<zortest::RecordingJavaRuntime>();
    zortest::ScopedJavaRuntime scope(java);
    Utility::OpenAndroidShop("com.zor.game");
    EXPECT_TRUE(java->journal.empty());
    EXPECT_EQ(capture.Count(LogType::Warning), 2u);
}
