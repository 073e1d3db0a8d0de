// The HUD element framework: row and column layouts, the dirty cascade between frames, sorting
// orders, the depth-test material, effects by template and the billboard scale.
#include "HudFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "world/hud/HudAdjust.h"
#include "world/hud/HudEffectMesh.h"
#include "world/hud/HudImageMesh.h"
#include "world/hud/HudLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using worldtest::HudTest;
using Zor::HudEffectMesh;
using Zor::HudLayout;
using Zor::HudMeshRenderOrder;

struct ChildDef {
    int w, h;
    Vector2 pivot{0.5f, 0.5f};
    bool active = true;
};

struct HudElementsTest : HudTest {
    // An effect element without an effect: a plain w x h rectangle.
    HudEffectMesh* Box(const std::string& name, int w, int h, engine::Transform* parent = nullptr) {
        auto* go = GameObject::Create(name);
        if (parent) {
            go->transform()->SetParent(parent, false);
        }
        auto* box = go->AddComponent<HudEffectMesh>();
        box->SetWidth(w);
        box->SetHeight(h);
        return box;
    }
    HudLayout* Layout(HudLayout::LayoutType type, float space, Vector2 offset, Vector2 pivot,
                      const std::vector<ChildDef>& children, std::vector<HudEffectMesh*>& made) {
        auto* layout = GameObject::Create("layout")->AddComponent<HudLayout>();
        layout->SetLayoutType(type);
        layout->SetSpace(space);
        layout->SetOffset(offset);
        layout->SetPivot(pivot);
        for (std::size_t i = 0; i < children.size(); ++i) {
            HudEffectMesh* box =
                Box("child" + std::to_string(i), children[i].w, children[i].h, layout->transform());
            box->SetPivot(children[i].pivot);
            box->gameObject()->SetActive(children[i].active);
            made.push_back(box);
        }
        return layout;
    }
};

TEST_F(HudElementsTest, RowsAndColumnsPlaceTheirActiveChildren) {
    using LT = HudLayout::LayoutType;
    struct Case {
        const char* what;
        LT type;
        float space;
        Vector2 offset, pivot;
        std::vector<ChildDef> children;
        Vector2 size;
        std::vector<Vector2> positions; // of the active children, in order
    };
    const Case cases[] = {
        {"row", LT::Horizontal, 2, {0, 0}, {0.5f, 0.5f}, {{10, 4}, {20, 8}}, {32, 8}, {{-11, 0}, {6, 0}}},
        {"row, pivots and offset",
         LT::Horizontal,
         0,
         {3, 1},
         {0, 1},
         {{10, 4, {0, 0}}, {20, 8, {1, 0.5f}}},
         {33, 9},
         {{3, -3}, {33, -3}}},
        {"empty row", LT::Horizontal, 2, {1, 5}, {0.5f, 0.5f}, {}, {-1, 5}, {}},
        {"row skips an inactive child",
         LT::Horizontal,
         2,
         {0, 0},
         {0.5f, 0.5f},
         {{10, 4}, {50, 50, {0.5f, 0.5f}, false}, {20, 8}},
         {32, 8},
         {{-11, 0}, {6, 0}}},
        {"column, first child lowest",
         LT::Vertical,
         2,
         {0, 0},
         {0.5f, 0.5f},
         {{10, 4}, {20, 8}},
         {20, 14},
         {{0, -5}, {0, 3}}},
        {"column, pivots and offset",
         LT::Vertical,
         2,
         {2, 0},
         {1, 0},
         {{10, 4, {0, 1}}, {20, 8, {0, 1}}},
         {22, 14},
         {{-8, 4}, {-8, 14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<HudEffectMesh*> children;
        HudLayout* layout = Layout(c.type, c.space, c.offset, c.pivot, c.children, children);
        Frames(2);
        EXPECT_EQ(layout->bounds().size(), Vector3(c.size.x, c.size.y, 0));
        std::size_t next = 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!c.children[i].active) {
                continue;
            }
            ASSERT_LT(next, c.positions.size());
            EXPECT_EQ(children[i]->transform()->localPosition(),
                      Vector3(c.positions[next].x, c.positions[next].y, 0))
                << "child " << i;
            ++next;
        }
        engine::Object::DestroyImmediate(layout->gameObject());
    }
}

TEST_F(HudElementsTest, AChildsChangeIsLaidOutInTheSameFrameOrTheNext) {
    // The layout made first runs first: the child marks it after it ran, so the next frame redoes it.
    std::vector<HudEffectMesh*> children;
    HudLayout* first = Layout(HudLayout::LayoutType::Horizontal, 0, {0, 0}, {0, 0}, {{10, 4}}, children);
    Frames(2);
    children[0]->SetWidth(30);
    Frames(1);
    EXPECT_EQ(first->bounds().size().x, 10) << "the parent had run already";
    EXPECT_TRUE(first->layoutDirty());
    Frames(1);
    EXPECT_EQ(first->bounds().size().x, 30);

    // A layout made after its child runs after it: the same frame.
    HudEffectMesh* child = Box("early", 10, 4);
    auto* late = GameObject::Create("late")->AddComponent<HudLayout>();
    child->transform()->SetParent(late->transform(), false);
    Frames(2);
    child->SetWidth(25);
    Frames(1);
    EXPECT_EQ(late->bounds().size().x, 25);

    // Deactivating a child takes its room away in the parent's next layout.
    child->gameObject()->SetActive(false);
    EXPECT_TRUE(late->layoutDirty()) << "a disabled element marks its parent";
    Frames(1);
    EXPECT_EQ(late->bounds().size().x, 0);
}

TEST_F(HudElementsTest, MeshElementsSortInUiCoverByOrderAndLevel) {
    auto* image = GameObject::Create("image")->AddComponent<Zor::HudImageMesh>();
    engine::MeshRenderer* renderer = image->meshRenderer();
    EXPECT_EQ(renderer->sortingLayerName(), "UICover");
    EXPECT_EQ(renderer->sortingOrder(), 11) << "NormalImage at level 1";
    EXPECT_EQ(image->meshFilter()->sharedMesh(), image->mesh());
    EXPECT_EQ(image->mesh()->name(), "image");
    struct Case {
        HudMeshRenderOrder order;
        int level, sortingOrder;
    };
    for (const Case& c :
         {Case{HudMeshRenderOrder::Text, 2, 22}, Case{HudMeshRenderOrder::PreBackImage, 0, -1},
          Case{HudMeshRenderOrder::OverlayImage, 3, 35}}) {
        image->SetRenderOrder(c.order);
        image->SetRenderLv(c.level);
        EXPECT_EQ(renderer->sortingOrder(), c.sortingOrder);
    }
    renderer->SetSortingOrder(99);
    image->SetRenderOrder(HudMeshRenderOrder::OverlayImage);
    image->SetRenderLv(3);
    EXPECT_EQ(renderer->sortingOrder(), 99) << "the same values again do not touch the renderer";

    auto* parent = GameObject::Create("parent")->AddComponent<HudLayout>();
    image->transform()->SetParent(parent->transform(), false);
    Frames(1);
    ASSERT_FALSE(parent->layoutDirty());
    image->SetEnabled(false);
    EXPECT_EQ(renderer->sortingOrder(), 35) << "a disabled mesh element applies its order again";
    EXPECT_FALSE(parent->layoutDirty()) << "and leaves its parent's layout alone";
    image->SetEnabled(true);
    EXPECT_TRUE(image->graphicsDirty());
    EXPECT_TRUE(image->layoutDirty());
}

TEST_F(HudElementsTest, DepthTestingDrawsWithOneCopyOfTheMaterialAndGivesTheOriginalBack) {
    auto* image = GameObject::Create("image")->AddComponent<Zor::HudImageMesh>();
    engine::Material* original =
        engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Zor/UI/Default"));
    image->meshRenderer()->SetSharedMaterial(original);
    image->SetEnableZ(true);
    Frames(1);
    engine::Ref<engine::Material> copy = image->meshRenderer()->sharedMaterial();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), original);
    EXPECT_EQ(copy->GetFloat("_ZTestMode"), 4.0f);
    EXPECT_EQ(copy->GetFloat(Zor::HudMeshBase::s_ZTestMode), 4.0f);
    EXPECT_FALSE(original->HasProperty("_ZTestMode"));
    image->SetEnableZ(true);
    Frames(1);
    EXPECT_EQ(image->meshRenderer()->sharedMaterial(), copy.get()) << "switching on again changes nothing";
    image->SetEnableZ(false);
    Frames(1);
    EXPECT_EQ(image->meshRenderer()->sharedMaterial(), original);
    Frames(1);
    EXPECT_FALSE(copy) << "the copy is released";
}

TEST_F(HudElementsTest, EffectsAreInstancedUnderTheElementOnItsLayerAndScale) {
    HudEffectMesh* effect = Box("effect", 40, 20);
    effect->gameObject()->SetLayer(12);
    effect->SetEffectScale(2);
    effect->SetAssetId("Spark@fx.ab");
    ASSERT_TRUE(Pump([&] { return effect->effect() != nullptr; }));
    GameObject* spark = effect->effect();
    EXPECT_EQ(spark->transform()->parent(), effect->transform());
    EXPECT_EQ(spark->layer(), 12);
    EXPECT_EQ(spark->transform()->GetChild(0)->gameObject()->layer(), 12);
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(spark->transform()->localScale(), Vector3(2, 2, 2));
    effect->SetEffectScale(0.5f);
    EXPECT_EQ(spark->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    Frames(1);
    EXPECT_EQ(effect->bounds().size(), Vector3(40, 20, 0));

    engine::LogCapture log;
    effect->SetAssetId("Nope@fx.ab");
    EXPECT_EQ(effect->effect(), nullptr) << "the old instance went back";
    ASSERT_TRUE(Pump([&] { return effect->loadSerial() == 0; }));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "UIEffectContainer:Load Effect Failed!!assetId = Nope@fx.ab"));
}

TEST_F(HudElementsTest, AnEffectLoadPendingWhenItsElementGoesIsCancelled) {
    HudEffectMesh* effect = Box("effect", 10, 10);
    effect->SetAssetId("Spark@fx.ab");
    ASSERT_GT(effect->loadSerial(), 0);
    engine::Object::DestroyImmediate(effect->gameObject());
    Frames(10);
    EXPECT_EQ(objects->pendingCount(), 0);
    EXPECT_EQ(objects->root->transform()->childCount(), 0) << "cancelled: the loader destroyed the instance";
    EXPECT_EQ(assets().FindLoadTask("Spark@fx.ab"), nullptr) << "and gave its template back";

    // A changed id cancels the pending load of the old one.
    HudEffectMesh* other = Box("other", 10, 10);
    other->SetAssetId("Spark@fx.ab");
    const int first = other->loadSerial();
    other->SetAssetId("Nope@fx.ab");
    EXPECT_NE(other->loadSerial(), first);
    Frames(10);
    EXPECT_EQ(other->effect(), nullptr);
    EXPECT_EQ(assets().FindLoadTask("Spark@fx.ab"), nullptr);
}

struct HudAdjustTest : HudElementsTest {
    Zor::HudAdjust* adjust = nullptr;
    engine::Transform* node = nullptr;
    void SetUp() override {
        HudElementsTest::SetUp();
        camera->gameObject()->SetTag("MainCamera");
        auto* root = GameObject::Create("plate");
        node = GameObject::Create("node")->transform();
        node->SetParent(root->transform(), false);
        adjust = root->AddComponent<Zor::HudAdjust>();
        adjust->_adjustNodeTrans = node;
    }
};

TEST_F(HudAdjustTest, OneNodeUnitIsOnePixelOfA720PixelScreenAtAnyDepth) {
    struct Case {
        float fov, depth;
        Vector3 worldScale, nodeScale;
    };
    const float base60 = 2 * std::tan(30 * 3.14159265f / 180) / 720;
    const Case cases[] = {
        {90, 360, {1, 1, 1}, {1, 1, 1}}, // 720 units high at that depth: one unit, one pixel
        {90, 720, {2, 4, 1}, {1, 0.5f, 2}},
        {60, 100, {1, 1, 1}, {100 * base60, 100 * base60, 100 * base60}},
        {90, 360, {-2, 1, 0}, {-0.5f, 1, 1000}}, // mirrored keeps its sign; 0 counts as 0.001
        {90, 360, {-0.0001f, 1, 1}, {-1000, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "fov " << c.fov << " depth " << c.depth << " scale " << c.worldScale.x);
        camera->fieldOfView = c.fov;
        adjust->transform()->SetPosition({0, 0, c.depth});
        adjust->transform()->SetLocalScale(c.worldScale);
        Frames(1);
        const Vector3 s = node->localScale();
        EXPECT_NEAR(s.x, c.nodeScale.x, std::fabs(c.nodeScale.x) * 1e-4);
        EXPECT_NEAR(s.y, c.nodeScale.y, std::fabs(c.nodeScale.y) * 1e-4);
        EXPECT_NEAR(s.z, c.nodeScale.z, std::fabs(c.nodeScale.z) * 1e-4);
        EXPECT_NEAR(Vector3::Dot(node->forward(), camera->transform()->forward()), 1, 1e-5);
    }
}

TEST_F(HudAdjustTest, TheBaseScaleIsRecomputedOnlyWhenTheFieldOfViewChanges) {
    camera->fieldOfView = 90;
    adjust->transform()->SetPosition({0, 0, 360});
    Frames(1);
    EXPECT_FLOAT_EQ(adjust->_baseScale.x, 2.0f / 720);
    adjust->_baseScale = {1, 1, 1};
    Frames(1);
    EXPECT_FLOAT_EQ(node->localScale().x, 360) << "same field of view: the base is kept";
    camera->fieldOfView = 60;
    Frames(1);
    EXPECT_FLOAT_EQ(adjust->_lastFieldOfView, 60);
    EXPECT_NEAR(adjust->_baseScale.x, 2 * std::tan(30 * 3.14159265f / 180) / 720, 1e-9);

    adjust->_autoScale = false;
    node->SetLocalScale({3, 3, 3});
    Frames(1);
    EXPECT_EQ(node->localScale(), Vector3(3, 3, 3));
    camera->gameObject()->SetTag("Untagged");
    camera->transform()->SetForward({1, 0, 0});
    Frames(1);
    EXPECT_NEAR(node->forward().z, 1, 1e-5) << "without a main camera nothing moves";
}

} // namespace

namespace {

using worldtest::HudTest;

TEST_F(HudTest, HudMeshesDrawInUiCoverInTheirOrderLikeOtherMeshes) {
    sprites();
    auto* bar = engine::GameObject::Create("bar")->AddComponent<Zor::HudImageMesh>();
    bar->SetSpriteName("bar");
    bar->SetHeight(20);
    bar->transform()->SetPosition({0, 0, 50});
    auto* back = engine::GameObject::Create("back")->AddComponent<Zor::HudImageMesh>();
    back->SetSpriteName("bar");
    back->SetHeight(20);
    back->SetRenderOrder(Zor::HudMeshRenderOrder::BackImage);
    back->transform()->SetPosition({0, 0, 40});
    auto* plain = engine::GameObject::Create("plain")->AddComponent<Zor::HudImageMesh>();
    plain->SetSpriteName("bar");
    plain->SetHeight(20);
    plain->SetRenderLv(2);
    plain->SetRenderOrder(Zor::HudMeshRenderOrder::Text);
    plain->transform()->SetPosition({0, 0, 30});
    Frames(1);
    std::vector<std::string> lines;
    for (const engine::DrawOrderEntry& e : engine::RenderPipeline::DrawOrder()) {
        lines.push_back(e.ToString());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"MeshRenderer 'back' cam=camera UICover/10",
                                               "MeshRenderer 'bar' cam=camera UICover/11",
                                               "MeshRenderer 'plain' cam=camera UICover/22"}));
}

} // namespace
