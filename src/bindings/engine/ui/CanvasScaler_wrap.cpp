#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/layout/CanvasScaler.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {

// The scaler's modes have no script enum: scripts read and write their numbers.
int UiScaleMode(CanvasScaler& s) {
    return static_cast<int>(s.uiScaleMode);
}
void SetUiScaleMode(CanvasScaler& s, int mode) {
    s.uiScaleMode = static_cast<CanvasScaler::ScaleMode>(mode);
}
int ScreenMatchMode(CanvasScaler& s) {
    return static_cast<int>(s.screenMatchMode);
}
void SetScreenMatchMode(CanvasScaler& s, int mode) {
    s.screenMatchMode = static_cast<CanvasScaler::ScreenMatchMode>(mode);
}

} // namespace

void Engine_CanvasScalerWrap::Register(script::Registrar& r) {
    Class<CanvasScaler, Behaviour>(r, "CanvasScaler")
        .Eq()
        .ToString()
        .Property<&UiScaleMode, &SetUiScaleMode>("uiScaleMode")
        .Var<&CanvasScaler::scaleFactor>("scaleFactor")
        .Var<&CanvasScaler::referenceResolution>("referenceResolution")
        .Property<&ScreenMatchMode, &SetScreenMatchMode>("screenMatchMode")
        .Var<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight")
        .Var<&CanvasScaler::referencePixelsPerUnit>("referencePixelsPerUnit");
}

} // namespace Zor
