// Graphics: the default quad, the material fallback and its stored form, the stored settings of
// images, raw images, effects and masks, what marks a graphic, rebuilds without a canvas, the hit
// filters of Graphic::Raycast, and one rebuild per frame.
#include "GraphicsHelpers.h"
#include "engine/assets/BuiltinTextures.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/graphics/ICanvasRaycastFilter.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/RectMask.h"

using namespace engine;
using uitest::Pos;
using uitest::RebuildNow;
using uitest::Uv;

namespace {

struct GraphicsTest : uitest::UiTest {
    Canvas* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    template <typename G>
    G* Make(const std::string& name, Vector2 size = {100, 40}, Transform* parent = nullptr) {
        RectTransform* rect = MakeRect(name, parent ? parent : canvas->transform(), size);
        return rect->gameObject()->AddComponent<G>();
    }
    // The canvas update of one frame (what the frame's canvas-rebuild phase runs).
    static void UpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }
};

TEST_F(GraphicsTest, TheDefaultMeshIsOneQuadOfTheRectInTheGraphicsColour) {
    auto* g = Make<MaskableGraphic>("Plain", {100, 40});
    g->rectTransform()->SetPivot({0, 1});
    g->SetColor(Color(1, 0, 0, 0.5f));
    RebuildNow(g);
    const VertexHelper& mesh = g->builtMesh();
    ASSERT_EQ(mesh.currentVertCount(), 4);
    // Bottom left, top left, top right, bottom right of rect() = (0, -40, 100, 40).
    EXPECT_EQ(Pos(mesh, 0), Vector2(0, -40));
    EXPECT_EQ(Pos(mesh, 1), Vector2(0, 0));
    EXPECT_EQ(Pos(mesh, 2), Vector2(100, 0));
    EXPECT_EQ(Pos(mesh, 3), Vector2(100, -40));
    EXPECT_EQ(Uv(mesh, 0), Vector2(0, 0));
    EXPECT_EQ(Uv(mesh, 1), Vector2(0, 1));
    EXPECT_EQ(Uv(mesh, 2), Vector2(1, 1));
    EXPECT_EQ(Uv(mesh, 3), Vector2(1, 0));
    EXPECT_EQ(mesh.vertices()[2].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(std::vector<int>(mesh.indices().begin(), mesh.indices().end()),
              (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(g->rebuildCount(), 1);
    EXPECT_FALSE(g->verticesDirty());
    EXPECT_EQ(g->mainTexture(), BuiltinTextures::white());
}

TEST_F(GraphicsTest, MaterialFallsBackToTheDefaultAndIsStoredOnlyWhenAssigned) {
    auto* image = Make<Image>("Image");
    Material* standard = Graphic::defaultGraphicMaterial();
    ASSERT_NE(standard, nullptr);
    ASSERT_NE(standard->shader(), nullptr);
    EXPECT_EQ(standard->shader()->name(), "UI/Default");
    EXPECT_EQ(image->material(), standard) << "none set reads as the default material";
    EXPECT_EQ(image->assignedMaterial(), nullptr);

    auto* own = ObjectStore::Create<Material>(Shader::Find("Zor/UI/UIGray"));
    image->SetMaterial(own);
    EXPECT_EQ(image->material(), own);
    EXPECT_EQ(image->assignedMaterial(), own);
    RebuildNow(image);
    EXPECT_EQ(image->materialForRendering(), own);
    image->SetMaterial(nullptr);
    EXPECT_EQ(image->material(), standard);
    EXPECT_EQ(image->assignedMaterial(), nullptr);

    // Stored form: an image without a material stores none, not the default as an external.
    std::vector<Ref<Object>> externals;
    const nlohmann::json written = ObjectTree::Write(*image->gameObject(), externals);
    EXPECT_TRUE(externals.empty());
    GameObject* copy = Instantiate(image->gameObject(), canvas->transform());
    EXPECT_EQ(copy->GetComponent<Image>()->assignedMaterial(), nullptr);
    image->SetMaterial(own);
    GameObject* second = Instantiate(image->gameObject(), canvas->transform());
    EXPECT_EQ(second->GetComponent<Image>()->assignedMaterial(), own);
    (void)written;
}

TEST_F(GraphicsTest, CopiesKeepEveryStoredSetting) {
    auto* image = Make<Image>("Image");
    Sprite* sprite = uitest::MakeSprite(16, 16, {2, 2, 2, 2});
    auto* material = ObjectStore::Create<Material>(Shader::Find("Zor/UI/UIGray"));
    image->SetSprite(sprite);
    image->SetMaterial(material);
    image->SetColor(Color(0.5f, 0.25f, 1, 0.75f));
    image->SetRaycastTarget(false);
    image->SetMaskable(false);
    image->SetType(Image::ImageType::Filled);
    image->SetPreserveAspect(true);
    image->SetFillCenter(false);
    image->SetFillMethod(Image::FillMethod::Radial180);
    image->SetFillAmount(0.3f);
    image->SetFillClockwise(false);
    image->SetFillOrigin(2);
    image->SetPixelsPerUnitMultiplier(2.5f);
    image->alphaHitTestMinimumThreshold = 0.4f;
    auto* outline = image->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color(1, 0, 0, 1));
    outline->SetEffectDistance({3, 4});
    outline->SetUseGraphicAlpha(false);
    auto* rectMask = image->gameObject()->AddComponent<RectMask>();
    rectMask->padding = {1, 2, 3, 4};
    image->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    auto* raw = Make<RawImage>("Raw");
    raw->SetTexture(sprite->texture());
    raw->SetUVRect({0.25f, 0.5f, 0.5f, 0.25f});

    const Image* i = Instantiate(image->gameObject(), canvas->transform())->GetComponent<Image>();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->sprite(), sprite);
    EXPECT_EQ(i->assignedMaterial(), material);
    EXPECT_EQ(i->color(), Color(0.5f, 0.25f, 1, 0.75f));
    EXPECT_FALSE(i->raycastTarget());
    EXPECT_FALSE(i->maskable());
    EXPECT_EQ(i->type(), Image::ImageType::Filled);
    EXPECT_TRUE(i->preserveAspect());
    EXPECT_FALSE(i->fillCenter());
    EXPECT_EQ(i->fillMethod(), Image::FillMethod::Radial180);
    EXPECT_FLOAT_EQ(i->fillAmount(), 0.3f);
    EXPECT_FALSE(i->fillClockwise());
    EXPECT_EQ(i->fillOrigin(), 2);
    EXPECT_FLOAT_EQ(i->pixelsPerUnitMultiplier(), 2.5f);
    EXPECT_FLOAT_EQ(i->alphaHitTestMinimumThreshold, 0.4f);
    const auto* o = i->gameObject()->GetComponent<Outline>();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->effectColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(o->effectDistance(), Vector2(3, 4));
    EXPECT_FALSE(o->useGraphicAlpha());
    EXPECT_EQ(i->gameObject()->GetComponent<RectMask>()->padding, Vector4(1, 2, 3, 4));
    EXPECT_FALSE(i->gameObject()->GetComponent<Mask>()->showMaskGraphic());
    const RawImage* r = Instantiate(raw->gameObject(), canvas->transform())->GetComponent<RawImage>();
    EXPECT_EQ(r->texture(), sprite->texture());
    EXPECT_EQ(r->uvRect(), Rect(0.25f, 0.5f, 0.5f, 0.25f));
}

TEST_F(GraphicsTest, EqualValuesMarkNothingAndEachSetterMarksWhatItChanges) {
    auto* image = Make<Image>("Image");
    auto* raw = Make<RawImage>("Raw");
    Sprite* sprite = uitest::MakeSprite(8, 8);
    image->SetSprite(sprite);
    RebuildNow(image);
    RebuildNow(raw);
    ASSERT_FALSE(image->verticesDirty());
    ASSERT_FALSE(raw->verticesDirty());

    struct Case {
        const char* what;
        std::function<void()> write;
        Graphic* graphic;
        bool vertices;
        bool material;
    };
    const Case cases[] = {
        {"same colour", [&] { image->SetColor(Color::white); }, image, false, false},
        {"same sprite", [&] { image->SetSprite(sprite); }, image, false, false},
        {"same fill amount (clamped)", [&] { image->SetFillAmount(3); }, image, false, false},
        {"same material (none)", [&] { image->SetMaterial(nullptr); }, image, false, false},
        {"new colour", [&] { image->SetColor(Color::red); }, image, true, false},
        {"new type", [&] { image->SetType(Image::ImageType::Tiled); }, image, true, false},
        {"new fill amount", [&] { image->SetFillAmount(0.5f); }, image, true, false},
        {"raw texture: the drawn texture, not the mesh", [&] { raw->SetTexture(BuiltinTextures::black()); },
         raw, false, true},
        {"raw uv rect", [&] { raw->SetUVRect(Rect(0, 0, 0.5f, 0.5f)); }, raw, true, false},
        {"renderer colour is drawing state", [&] { raw->SetRendererColor(Color(1, 1, 1, 0.2f)); }, raw, false,
         false},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(c.graphic->verticesDirty(), c.vertices) << c.what;
        EXPECT_EQ(c.graphic->materialDirty(), c.material) << c.what;
        RebuildNow(c.graphic);
    }
}

TEST_F(GraphicsTest, AGraphicWithoutACanvasKeepsItsMarksUntilItHasOne) {
    RectTransform* loose = MakeRect("Loose");
    auto* image = loose->gameObject()->AddComponent<Image>();
    image->SetColor(Color::red);
    RebuildNow(image);
    EXPECT_EQ(image->rebuildCount(), 0);
    EXPECT_TRUE(image->verticesDirty());
    EXPECT_EQ(image->canvas(), nullptr);

    loose->SetParent(canvas->transform(), false);
    EXPECT_EQ(image->canvas(), canvas);
    RebuildNow(image);
    EXPECT_EQ(image->rebuildCount(), 1);
    EXPECT_EQ(image->builtMesh().vertices()[0].color, Color32(255, 0, 0, 255));
}

// A host filter that refuses every hit while `refuse` is set.
class Veto final : public Behaviour, public ICanvasRaycastFilter {
    ZOR_OBJECT(Veto, Behaviour, "Test.Veto")
public:
    bool refuse = true;
    bool IsRaycastLocationValid(const Vector2&, const Camera*) const override { return !refuse; }
};

TEST_F(GraphicsTest, RaycastAsksTheFiltersFromTheGraphicUpAndStopsWhereItShould) {
    RectTransform* outer = MakeRect("Outer", canvas->transform());
    RectTransform* inner = MakeRect("Inner", outer);
    auto* target = Make<Image>("Target", {10, 10}, inner);
    const Vector2 p{640, 360};
    EXPECT_TRUE(target->Raycast(p, nullptr)) << "no filters";

    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    outerGroup->blocksRaycasts = false;
    EXPECT_FALSE(target->Raycast(p, nullptr)) << "a group that does not block lets the pointer through";
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->ignoreParentGroups = true;
    EXPECT_TRUE(target->Raycast(p, nullptr)) << "groups above one that ignores its parents are not asked";
    innerGroup->ignoreParentGroups = false;
    outerGroup->blocksRaycasts = true;

    auto* veto = outer->gameObject()->AddComponent<Veto>();
    EXPECT_FALSE(target->Raycast(p, nullptr));
    veto->SetEnabled(false);
    EXPECT_TRUE(target->Raycast(p, nullptr)) << "disabled filters are not asked";
    veto->SetEnabled(true);
    auto* nested = inner->gameObject()->AddComponent<Canvas>();
    nested->overrideSorting = true;
    EXPECT_TRUE(target->Raycast(p, nullptr)) << "a canvas that overrides sorting ends the walk";
    nested->overrideSorting = false;
    EXPECT_FALSE(target->Raycast(p, nullptr));
    Object::DestroyImmediate(veto);

    // Other graphics on the way up do not filter this one's hits.
    auto* parentImage = outer->gameObject()->AddComponent<Image>();
    parentImage->alphaHitTestMinimumThreshold = 2; // refuses every hit on itself
    EXPECT_FALSE(parentImage->IsRaycastLocationValid(p, nullptr));
    EXPECT_TRUE(target->Raycast(p, nullptr));
    target->alphaHitTestMinimumThreshold = 2;
    EXPECT_FALSE(target->Raycast(p, nullptr)) << "the graphic's own filter counts";
}

TEST_F(GraphicsTest, ManyWritesInOneFrameRebuildOnceAndDrawingStateRebuildsNothing) {
    auto* image = Make<Image>("Image");
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    UpdateCanvases();
    const int base = image->rebuildCount();
    ASSERT_EQ(base, 1) << "the first frame builds the new graphic once";

    for (int i = 0; i < 10; ++i) {
        image->SetColor(Color(1, 1, 1, 0.05f * static_cast<float>(i + 1)));
        image->SetFillAmount(0.1f * static_cast<float>(i));
    }
    UpdateCanvases();
    EXPECT_EQ(image->rebuildCount(), base + 1) << "ten writes, one rebuild";

    image->transform()->SetLocalPosition({30, 40, 0});
    image->transform()->SetLocalScale({2, 2, 2});
    group->alpha = 0.5f;
    image->SetRendererColor(Color(1, 0, 0, 1));
    UpdateCanvases();
    EXPECT_EQ(image->rebuildCount(), base + 1) << "moving, scaling and fading never rebuild";

    image->rectTransform()->SetSizeDelta({120, 40});
    UpdateCanvases();
    EXPECT_EQ(image->rebuildCount(), base + 2) << "a new size rebuilds once";
    EXPECT_EQ(uitest::Quad(image->builtMesh(), 0).hi.x, 60);
    UpdateCanvases();
    EXPECT_EQ(image->rebuildCount(), base + 2);
}

} // namespace
