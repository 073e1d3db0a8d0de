#pragma once
// Sets its canvas's scale factor (and referencePixelsPerUnit) in every canvas update.
//
// ScaleWithScreenSize, with W x H the screen (or camera) pixel size:
//   MatchWidthOrHeight: s = 2^lerp(log2(W / refW), log2(H / refH), matchWidthOrHeight);
//   Expand: min(W / refW, H / refH); Shrink: max(W / refW, H / refH).
// ConstantPixelSize: s = scaleFactor. ConstantPhysicalSize: s = dpi / defaultSpriteDPI (dpi =
// Screen::dpi(), fallbackScreenDPI when 0). World canvases: s = dynamicPixelsPerUnit.
// With reference (1280, 720) and match = Utility.GetScreenMatchRatio(): 1 on 1280 x 720, 1.5 on
// 2560 x 1080 (match 1), 0.84375 on 1080 x 1920 (match 0).
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;

class CanvasScaler : public Behaviour {
    ZOR_OBJECT(CanvasScaler, Behaviour, "UI.CanvasScaler")
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;
    float fallbackScreenDPI = 96;
    float defaultSpriteDPI = 96;
    float dynamicPixelsPerUnit = 1; // world canvases

    // The scale factor for a root canvas of that pixel size in a screen mode.
    float ComputeScaleFactor(const Vector2& screenSize) const;
    // Sets the canvas's scaleFactor and referencePixelsPerUnit (a canvas on the same object that
    // is a root canvas; otherwise nothing).
    void Handle();
    Canvas* canvas() const;
};

} // namespace engine
