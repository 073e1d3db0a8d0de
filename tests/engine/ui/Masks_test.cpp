// Masks: a RectMask sends its clip rectangle (canvas space, minus padding, intersected with the
// masks above) to the maskable graphics below once per change, false when it goes, culls those
// wholly outside and refuses hits outside; stencil masks count and mark the graphics below.
#include "GraphicsHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/graphics/ClipperRegistry.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/MaskUtilities.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/graphics/RectMask.h"

#include <vector>

using namespace engine;
using uitest::RebuildNow;

namespace {

struct ClipCall {
    Rect rect;
    bool valid;
};

// A host graphic that follows its clip rectangle, as model views do.
class ClipFollower final : public MaskableGraphic {
    ZOR_OBJECT(ClipFollower, MaskableGraphic, "Test.ClipFollower")
public:
    std::vector<ClipCall> calls;
    void SetClipRect(const Rect& clipRect, bool validRect) override {
        MaskableGraphic::SetClipRect(clipRect, validRect);
        calls.push_back({clipRect, validRect});
    }
};

struct MasksTest : uitest::UiTest {
    Canvas* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        canvas->transform()->SetLocalPosition({640, 360, 0});
    }
    // A rect at `position` (its centre) in its parent.
    RectTransform* Place(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        RectTransform* r = MakeRect(name, parent, size);
        r->SetLocalPosition({position.x, position.y, 0});
        return r;
    }
    void Clip() { ClipperRegistry::Cull(); }
};

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

TEST_F(MasksTest, ARectMaskSendsItsCanvasRectOncePerChangeAndFalseWhenItGoes) {
    RectTransform* view = Place("View", canvas->transform(), {100, 50}, {200, 100});
    auto* mask = view->gameObject()->AddComponent<RectMask>();
    auto* follower = Place("Model", view, {0, 0}, {50, 50})->gameObject()->AddComponent<ClipFollower>();

    ExpectRect(mask->canvasRect(), Rect(0, 0, 200, 100), "own rect in canvas space");
    Clip();
    ASSERT_EQ(follower->calls.size(), 1u);
    ExpectRect(follower->calls[0].rect, Rect(0, 0, 200, 100), "first call");
    EXPECT_TRUE(follower->calls[0].valid);
    EXPECT_TRUE(follower->validClip());
    Clip();
    EXPECT_EQ(follower->calls.size(), 1u) << "an unchanged clip is not sent again";

    mask->padding = {10, 20, 30, 40};
    Clip();
    ASSERT_EQ(follower->calls.size(), 2u);
    ExpectRect(follower->calls[1].rect, Rect(10, 20, 160, 40), "minus padding (left, bottom, right, top)");

    view->SetLocalPosition({0, 0, 0});
    Clip();
    ASSERT_EQ(follower->calls.size(), 3u);
    ExpectRect(follower->calls[2].rect, Rect(-90, -30, 160, 40), "a moved mask sends its new rect");

    mask->SetEnabled(false);
    ASSERT_EQ(follower->calls.size(), 4u);
    EXPECT_FALSE(follower->calls[3].valid);
    ExpectRect(follower->calls[3].rect, Rect::zero, "zero and false when the mask goes");
    EXPECT_FALSE(follower->validClip());
    Clip();
    EXPECT_EQ(follower->calls.size(), 4u);

    mask->SetEnabled(true);
    Clip();
    ASSERT_EQ(follower->calls.size(), 5u) << "enabled again, it registers the graphics below once more";
    EXPECT_TRUE(follower->calls[4].valid);
}

TEST_F(MasksTest, NestedMasksIntersectAndAGoneMaskHandsItsGraphicsToTheNextAbove) {
    RectTransform* outer = Place("Outer", canvas->transform(), {0, 0}, {200, 200});
    auto* outerMask = outer->gameObject()->AddComponent<RectMask>();
    RectTransform* inner = Place("Inner", outer, {100, 0}, {100, 100});
    auto* innerMask = inner->gameObject()->AddComponent<RectMask>();
    auto* follower = Place("Item", inner, {0, 0}, {10, 10})->gameObject()->AddComponent<ClipFollower>();

    EXPECT_EQ(MaskUtilities::GetRectMaskForClippable(follower->transform()), innerMask);
    EXPECT_EQ(MaskUtilities::GetRectMasksForClip(innerMask), (std::vector<RectMask*>{innerMask, outerMask}));
    Clip();
    ASSERT_FALSE(follower->calls.empty());
    ExpectRect(follower->calls.back().rect, Rect(50, -50, 50, 100),
               "inner (50..150) cut by outer (-100..100)");

    Object::DestroyImmediate(innerMask);
    EXPECT_FALSE(follower->calls.back().valid);
    Clip();
    EXPECT_TRUE(follower->calls.back().valid);
    ExpectRect(follower->calls.back().rect, Rect(-100, -100, 200, 200), "now clipped by the outer mask");
}

TEST_F(MasksTest, GraphicsWhollyOutsideTheirMaskAreCulledAndHitsOutsideAreRefused) {
    RectTransform* view = Place("View", canvas->transform(), {0, 0}, {100, 100});
    auto* mask = view->gameObject()->AddComponent<RectMask>();
    auto* inside = Place("Inside", view, {40, 0}, {40, 40})->gameObject()->AddComponent<Image>();
    auto* outside = Place("Outside", view, {100, 0}, {40, 40})->gameObject()->AddComponent<Image>();
    auto* unmasked = Place("Unmasked", view, {100, 0}, {40, 40})->gameObject()->AddComponent<Image>();
    unmasked->SetMaskable(false);
    Clip();
    EXPECT_FALSE(inside->culled()) << "partly inside";
    EXPECT_TRUE(outside->culled());
    EXPECT_FALSE(unmasked->culled());
    EXPECT_FALSE(unmasked->validClip()) << "a graphic that is not maskable is not clipped";
    EXPECT_TRUE(inside->validClip());

    outside->transform()->SetLocalPosition({60, 0, 0});
    Clip();
    EXPECT_FALSE(outside->culled()) << "culling follows the graphic's own movement";

    // Hits: the canvas is centred on the screen, the view on the canvas.
    EXPECT_TRUE(mask->IsRaycastLocationValid({640 + 45, 360}, nullptr));
    EXPECT_FALSE(mask->IsRaycastLocationValid({640 + 55, 360}, nullptr));
    EXPECT_FALSE(outside->Raycast({640 + 55, 360}, nullptr)) << "the mask on the way up refuses";
    EXPECT_TRUE(outside->Raycast({640 + 45, 360}, nullptr));

    mask->SetEnabled(false);
    EXPECT_FALSE(outside->culled());
}

TEST_F(MasksTest, StencilMasksCountAboveTheGraphicAndMarkTheGraphicsBelow) {
    RectTransform* a = Place("A", canvas->transform(), {0, 0}, {100, 100});
    auto* aImage = a->gameObject()->AddComponent<Image>();
    auto* aMask = a->gameObject()->AddComponent<Mask>();
    RectTransform* b = Place("B", a, {0, 0}, {50, 50});
    auto* bImage = b->gameObject()->AddComponent<Image>();
    auto* bMask = b->gameObject()->AddComponent<Mask>();
    auto* leaf = Place("Leaf", b, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();

    EXPECT_TRUE(aMask->MaskEnabled());
    EXPECT_EQ(aMask->graphic(), aImage);
    EXPECT_TRUE(aImage->isMaskingGraphic());
    EXPECT_FALSE(leaf->isMaskingGraphic());
    EXPECT_EQ(aImage->stencilDepth(), 0) << "its own mask is not counted";
    EXPECT_EQ(bImage->stencilDepth(), 1);
    EXPECT_EQ(leaf->stencilDepth(), 2);
    leaf->SetMaskable(false);
    EXPECT_EQ(leaf->stencilDepth(), 0);
    leaf->SetMaskable(true);

    RebuildNow(aImage);
    RebuildNow(bImage);
    RebuildNow(leaf);
    aMask->SetEnabled(false);
    EXPECT_TRUE(aImage->materialDirty());
    EXPECT_TRUE(bImage->materialDirty());
    EXPECT_TRUE(leaf->materialDirty());
    EXPECT_EQ(leaf->stencilDepth(), 1);
    EXPECT_EQ(aMask->GetModifiedMaterial(aImage->material()), aImage->material())
        << "the stencil is drawing state: no material copies";

    RebuildNow(bImage);
    bMask->SetShowMaskGraphic(false);
    EXPECT_TRUE(bImage->materialDirty());
}

} // namespace
