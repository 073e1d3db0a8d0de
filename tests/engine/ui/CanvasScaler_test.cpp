// The canvas scaler: the scale factor of each mode for each screen (the reference-resolution pins
// the text sizes rely on among them), and its canvas's factor set in the canvas update.
#include "engine/ui/layout/CanvasScaler.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

using CanvasScalerTest = uitest::UiTest;
using ScaleMode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

TEST_F(CanvasScalerTest, ScaleFactorOfEachModeForEachScreen) {
    struct Case {
        const char* name;
        ScaleMode mode;
        Match match;
        float matchWidthOrHeight;
        Vector2 screen;
        float expected;
    } cases[] = {
        {"reference screen", ScaleMode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, {1280, 720}, 1},
        {"wide screen, match height",
         ScaleMode::ScaleWithScreenSize,
         Match::MatchWidthOrHeight,
         1,
         {2560, 1080},
         1.5f},
        {"portrait, match width",
         ScaleMode::ScaleWithScreenSize,
         Match::MatchWidthOrHeight,
         0,
         {1080, 1920},
         0.84375f},
        // log2(2) and log2(1.5) halfway: sqrt(2 * 1.5).
        {"wide screen, halfway",
         ScaleMode::ScaleWithScreenSize,
         Match::MatchWidthOrHeight,
         0.5f,
         {2560, 1080},
         1.7320508f},
        {"match clamped above 1",
         ScaleMode::ScaleWithScreenSize,
         Match::MatchWidthOrHeight,
         3,
         {2560, 1080},
         1.5f},
        {"expand", ScaleMode::ScaleWithScreenSize, Match::Expand, 0, {2560, 1080}, 1.5f},
        {"shrink", ScaleMode::ScaleWithScreenSize, Match::Shrink, 0, {2560, 1080}, 2},
        {"screen of no size", ScaleMode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {0, 720}, 1},
        {"constant pixel size",
         ScaleMode::ConstantPixelSize,
         Match::MatchWidthOrHeight,
         0,
         {2560, 1080},
         1.25f},
        {"constant physical size",
         ScaleMode::ConstantPhysicalSize,
         Match::MatchWidthOrHeight,
         0,
         {2560, 1080},
         2},
    };
    Platform::Settings().dpi = 192;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        scaler.referenceResolution = {1280, 720};
        scaler.scaleFactor = 1.25f;
        EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(c.screen), c.expected);
    }
    CanvasScaler physical;
    physical.uiScaleMode = ScaleMode::ConstantPhysicalSize;
    Platform::Settings().dpi = 0;
    physical.fallbackScreenDPI = 144;
    EXPECT_FLOAT_EQ(physical.ComputeScaleFactor({1, 1}), 1.5f) << "no screen dpi: the fallback";
}

TEST_F(CanvasScalerTest, TheCanvasUpdateSetsTheRootCanvasFactor) {
    Screen::SetResolution(2560, 1080);
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 1;
    scaler->referencePixelsPerUnit = 50;
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 1.5f);
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit, 50);
    EXPECT_EQ(Cast<RectTransform>(canvas->transform())->sizeDelta(), Vector2(2560 / 1.5f, 720))
        << "the canvas is 720 units high on any screen";

    // In camera mode the camera's viewport is the screen it scales for.
    Camera* camera = MakeCamera("UICamera");
    camera->rect = {0, 0, 1, 0.5f};
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(camera);
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 0.75f);

    canvas->renderMode = RenderMode::WorldSpace;
    scaler->dynamicPixelsPerUnit = 3;
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 3) << "world canvases: dynamic pixels per unit";

    // A scaler on a nested canvas leaves the factor to its root.
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    RectTransform* panel = MakeRect("Panel", canvas->transform());
    Canvas* nested = panel->gameObject()->AddComponent<Canvas>();
    auto* nestedScaler = panel->gameObject()->AddComponent<CanvasScaler>();
    nestedScaler->scaleFactor = 9;
    Frame();
    EXPECT_FLOAT_EQ(nested->scaleFactor, 1.5f);
    scaler->SetEnabled(false);
    canvas->scaleFactor = 2;
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2) << "a disabled scaler leaves the factor as written";
}

} // namespace
