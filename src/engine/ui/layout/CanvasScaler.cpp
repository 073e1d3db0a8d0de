#include "engine/ui/layout/CanvasScaler.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const {
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
        // A screen or reference of no size has no ratio: the factor stays 1.
        if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 ||
            referenceResolution.y <= 0) {
            return 1.0f;
        }
        const float byWidth = screenSize.x / referenceResolution.x;
        const float byHeight = screenSize.y / referenceResolution.y;
        switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            return std::exp2(Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight));
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        }
        return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
        const float dpi = Screen::dpi() > 0 ? Screen::dpi() : fallbackScreenDPI;
        return defaultSpriteDPI > 0 ? dpi / defaultSpriteDPI : 1.0f;
    }
    }
    return 1.0f;
}

Canvas* CanvasScaler::canvas() const {
    return GetComponent<Canvas>();
}

void CanvasScaler::Handle() {
    Canvas* c = canvas();
    if (!c || !c->isRootCanvas()) {
        return;
    }
    c->scaleFactor = c->renderMode == RenderMode::WorldSpace ? dynamicPixelsPerUnit
                                                             : ComputeScaleFactor(c->pixelRect().size());
    c->referencePixelsPerUnit = referencePixelsPerUnit;
}

} // namespace engine
