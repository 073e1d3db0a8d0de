// Canvases: which canvas is the root and the nearest, the event camera per render mode, the
// transforms the canvas update drives for overlay and camera canvases, nested canvases' scale, and
// screen points converted into canvas rectangles through no camera, an orthographic and a
// perspective camera.
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "support/UiFixture.h"

#include <cmath>

using namespace engine;

namespace {

using CanvasTest = uitest::UiTest;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

RectTransform* RectOf(Canvas* canvas) {
    return Cast<RectTransform>(canvas->transform());
}

TEST_F(CanvasTest, RootNearestAndTheEventCameraOfEachMode) {
    Canvas* root = MakeCanvas("Root");
    RectTransform* panel = MakeRect("Panel", root->transform());
    Canvas* nested = panel->gameObject()->AddComponent<Canvas>();
    RectTransform* leaf = MakeRect("Leaf", panel);
    EXPECT_TRUE(root->isRootCanvas());
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
    EXPECT_EQ(root->rootCanvas(), root);
    EXPECT_EQ(Canvas::NearestCanvas(leaf), nested);
    nested->SetEnabled(false);
    EXPECT_EQ(Canvas::NearestCanvas(leaf), root) << "a disabled canvas does not count";
    nested->SetEnabled(true);
    root->SetEnabled(false);
    EXPECT_TRUE(nested->isRootCanvas());
    root->SetEnabled(true);
    EXPECT_EQ(Canvas::NearestCanvas(MakeRect("loose")), nullptr);

    Camera* camera = MakeCamera("UICamera");
    EXPECT_EQ(nested->eventCamera(), nullptr) << "overlay";
    root->renderMode = RenderMode::ScreenSpaceCamera;
    EXPECT_EQ(nested->eventCamera(), nullptr) << "camera mode without a camera";
    EXPECT_EQ(nested->effectiveRenderMode(), RenderMode::ScreenSpaceOverlay);
    root->SetWorldCamera(camera);
    EXPECT_EQ(nested->eventCamera(), camera) << "the root's";
    EXPECT_EQ(nested->effectiveRenderMode(), RenderMode::ScreenSpaceCamera);
    camera->rect = {0, 0, 0.5f, 0.5f};
    EXPECT_EQ(nested->pixelRect(), Rect(0, 0, 640, 360));
    root->renderMode = RenderMode::WorldSpace;
    root->SetWorldCamera(nullptr);
    EXPECT_EQ(nested->eventCamera(), nullptr) << "no main camera";
    camera->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(nested->eventCamera(), camera) << "world mode without a camera: the main camera";
    EXPECT_EQ(nested->pixelRect(), Rect(0, 0, 1280, 720));
}

TEST_F(CanvasTest, AnOverlayCanvasIsDrivenToTheScreen) {
    auto* layer = GameObject::Create("Layer"); // a plain parent, placed and scaled
    layer->transform()->SetLocalPosition({10, 20, 30});
    layer->transform()->SetLocalScale({2, 2, 2});
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->transform()->SetParent(layer->transform(), false);
    RectTransform* rect = RectOf(canvas);
    Frame();
    EXPECT_EQ(rect->position(), Vector3(640, 360, 0));
    EXPECT_EQ(rect->lossyScale(), Vector3(1, 1, 1));
    EXPECT_EQ(rect->sizeDelta(), Vector2(1280, 720));
    EXPECT_EQ(rect->GetWorldCorners()[0], Vector3(0, 0, 0)) << "the rect covers the screen";
    EXPECT_EQ(rect->GetWorldCorners()[2], Vector3(1280, 720, 0));

    canvas->scaleFactor = 2;
    rect->SetPosition({5, 5, 5}); // overwritten by the next update
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rect->sizeDelta(), Vector2(640, 360)) << "one local unit is scaleFactor pixels";
    EXPECT_EQ(rect->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(rect->position(), Vector3(640, 360, 0));
    EXPECT_EQ(rect->GetWorldCorners()[2], Vector3(1280, 720, 0));

    Screen::SetResolution(1080, 1920);
    Frame();
    EXPECT_EQ(rect->GetWorldCorners()[2], Vector3(1080, 1920, 0)) << "follows the screen size";
}

TEST_F(CanvasTest, ACameraCanvasFillsItsCamerasViewAtThePlaneDistance) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera("UICamera", orthographic);
        camera->transform()->SetPosition({0, 0, -10});
        camera->transform()->SetRotation(Quaternion::Euler({0, 20, 0}));
        Canvas* canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceCamera, camera);
        canvas->planeDistance = 50;
        canvas->scaleFactor = 1.5f;
        Frame();
        RectTransform* rect = RectOf(canvas);
        ExpectNear(rect->position(), camera->transform()->position() + camera->transform()->forward() * 50);
        EXPECT_EQ(rect->rotation(), camera->transform()->rotation());
        EXPECT_EQ(rect->sizeDelta(), Vector2(1280 / 1.5f, 720 / 1.5f));
        // The rect's corners are the screen's corners through the camera.
        ExpectNear(camera->WorldToScreenPoint(rect->GetWorldCorners()[0]), {0, 0, 50});
        ExpectNear(camera->WorldToScreenPoint(rect->GetWorldCorners()[2]), {1280, 720, 50});
        Object::DestroyImmediate(canvas->gameObject());
        Object::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CanvasTest, AWorldCanvasIsNotDrivenAndANestedCanvasTakesItsRootsScale) {
    Canvas* world = MakeCanvas("World", RenderMode::WorldSpace);
    RectTransform* rect = RectOf(world);
    rect->SetPosition({1, 2, 3});
    rect->SetSizeDelta({7, 7});
    Canvas* overlay = MakeCanvas("Overlay");
    overlay->scaleFactor = 3;
    RectTransform* panel = MakeRect("Panel", overlay->transform());
    Canvas* nested = panel->gameObject()->AddComponent<Canvas>();
    Frame();
    EXPECT_EQ(rect->position(), Vector3(1, 2, 3));
    EXPECT_EQ(rect->sizeDelta(), Vector2(7, 7));
    EXPECT_EQ(nested->scaleFactor, 3);
    EXPECT_EQ(panel->position(), Vector3(640, 360, 0)) << "a nested canvas is a plain child";
}

TEST_F(CanvasTest, ScreenPointsIntoRectanglesThroughEachKindOfCamera) {
    Camera* ortho = MakeCamera("ortho", true);
    Camera* perspective = MakeCamera("perspective", false);
    perspective->transform()->SetPosition({500, 0, 0});
    ortho->transform()->SetPosition({-500, 0, 0});
    struct Setup {
        const char* name;
        Canvas* canvas;
        const Camera* camera;
    } setups[] = {
        {"overlay", MakeCanvas("Overlay"), nullptr},
        {"orthographic camera", MakeCanvas("Ortho", RenderMode::ScreenSpaceCamera, ortho), ortho},
        {"perspective camera", MakeCanvas("Perspective", RenderMode::ScreenSpaceCamera, perspective),
         perspective},
    };
    Frame();
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.name);
        // A 200 x 100 button at the canvas's top right, 20 units in from each edge.
        RectTransform* button = MakeRect("Button", s.canvas->transform(), {200, 100});
        button->SetAnchorMin({1, 1});
        button->SetAnchorMax({1, 1});
        button->SetPivot({1, 1});
        button->SetAnchoredPosition({-20, -20});
        Vector2 local;
        EXPECT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(button, {1160, 650}, s.camera, local));
        ExpectNear(local, {-100, -50});
        EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(s.canvas), {0, 0},
                                                                             s.camera, local));
        ExpectNear(local, {-640, -360});
        Vector3 world;
        EXPECT_TRUE(
            RectTransformUtility::ScreenPointToWorldPointInRectangle(button, {1260, 700}, s.camera, world));
        ExpectNear(RectTransformUtility::WorldToScreenPoint(s.camera, world), {1260, 700});
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {1100, 650}, s.camera));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {1050, 650}, s.camera));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {1100, 580}, s.camera));
    }
}

TEST_F(CanvasTest, ContainsHasTheMinimumEdgesInsideAndTheMaximumEdgesOutside) {
    Canvas* canvas = MakeCanvas("Overlay");
    RectTransform* r = MakeRect("r", canvas->transform(), {100, 100});
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({0, 0});
    r->SetPivot({0, 0});
    Frame();
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {0, 0}, nullptr));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {99.5f, 99.5f}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {100, 50}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {50, 100}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(nullptr, {50, 50}, nullptr));
}

TEST_F(CanvasTest, ARayAlongOrBehindTheRectanglesPlaneMisses) {
    Camera* ortho = MakeCamera("ortho", true);
    RectTransform* edgeOn = MakeRect("edgeOn", nullptr, {100, 100});
    edgeOn->SetPosition({0, 0, 10});
    edgeOn->SetRotation(Quaternion::Euler({0, 90, 0}));
    Vector2 local{7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(edgeOn, {640, 360}, ortho, local));
    EXPECT_EQ(local, Vector2(0, 0));
    Vector3 world{7, 7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(edgeOn, {640, 360}, nullptr, world))
        << "without a camera too";
    EXPECT_EQ(world, Vector3(0, 0, 0));

    Camera* perspective = MakeCamera("perspective", false);
    RectTransform* behind = MakeRect("behind", nullptr, {100, 100});
    behind->SetPosition({0, 0, -10});
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(behind, {640, 360}, perspective, local));
    EXPECT_EQ(local, Vector2(0, 0));
    // Without a camera the line through the screen point meets a plane at any depth.
    EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(behind, {10, 20}, nullptr, local));
    EXPECT_EQ(local, Vector2(10, 20));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {1, 1}, nullptr, local));
}

TEST_F(CanvasTest, PixelPerfectCanvasesSnapRectsToWholePixels) {
    Canvas* canvas = MakeCanvas("Overlay");
    Frame();
    RectTransform* r = MakeRect("r", canvas->transform(), {10.4f, 10.4f});
    r->SetAnchoredPosition({0.3f, 0.3f});
    EXPECT_EQ(RectTransformUtility::PixelAdjustRect(r, canvas), r->rect()) << "not pixel perfect";
    canvas->pixelPerfect = true;
    const Rect snapped = RectTransformUtility::PixelAdjustRect(r, canvas);
    // Corners at 640 + 0.3 -/+ 5.2 = 635.1 and 645.5 screen pixels, rounded to 635 and 646 (half to even).
    EXPECT_NEAR(snapped.xMin(), -5.3f, 1e-3f);
    EXPECT_NEAR(snapped.xMax(), 5.7f, 1e-3f);
    EXPECT_EQ(RectTransformUtility::PixelAdjustPoint({1.2f, 2.6f}, r, nullptr), Vector2(1.2f, 2.6f));
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndInteractionUpToOneThatIgnoresItsParents) {
    RectTransform* top = MakeRect("top");
    RectTransform* middle = MakeRect("middle", top);
    RectTransform* leaf = MakeRect("leaf", middle);
    auto* topGroup = top->gameObject()->AddComponent<CanvasGroup>();
    auto* middleGroup = middle->gameObject()->AddComponent<CanvasGroup>();
    auto* second = middle->gameObject()->AddComponent<CanvasGroup>();
    topGroup->alpha = 0.5f;
    middleGroup->alpha = 0.5f;
    second->alpha = 0.8f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.2f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    topGroup->interactable = false;
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    second->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.4f) << "both groups of the object, none above";
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    middleGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.8f) << "a disabled group does not count";
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(top), 0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(MakeRect("alone")), 1.0f);
    EXPECT_TRUE(topGroup->IsRaycastLocationValid({0, 0}, nullptr));
    topGroup->blocksRaycasts = false;
    EXPECT_FALSE(topGroup->IsRaycastLocationValid({0, 0}, nullptr)) << "lets the pointer through";
}

} // namespace
