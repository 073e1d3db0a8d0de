#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {

// The shader channels are a set of flags: scripts read and write the number.
int AdditionalShaderChannels(Canvas& c) {
    return static_cast<int>(c.additionalShaderChannels);
}
void SetAdditionalShaderChannels(Canvas& c, int channels) {
    c.additionalShaderChannels = static_cast<AdditionalCanvasShaderChannels>(channels);
}
void SetSortingLayerName(Canvas& c, const std::string& name) {
    c.SetSortingLayerName(name);
}

} // namespace

void Engine_CanvasWrap::Register(script::Registrar& r) {
    Class<Canvas, Behaviour>(r, "Canvas")
        .Method<&Canvas::ForceUpdateCanvases>("ForceUpdateCanvases")
        .Eq()
        .ToString()
        .Var<&Canvas::renderMode>("renderMode")
        .Property<&Canvas::worldCamera, &Canvas::SetWorldCamera>("worldCamera")
        .Property<&Canvas::sortingLayerName, &SetSortingLayerName>("sortingLayerName")
        .Property<&Canvas::sortingLayerID, &Canvas::SetSortingLayerID>("sortingLayerID")
        .Var<&Canvas::sortingOrder>("sortingOrder")
        .Var<&Canvas::overrideSorting>("overrideSorting")
        .Var<&Canvas::scaleFactor>("scaleFactor")
        .Var<&Canvas::planeDistance>("planeDistance")
        .Var<&Canvas::referencePixelsPerUnit>("referencePixelsPerUnit")
        .Var<&Canvas::pixelPerfect>("pixelPerfect")
        .Property<&AdditionalShaderChannels, &SetAdditionalShaderChannels>("additionalShaderChannels")
        .ReadOnly<&Canvas::isRootCanvas>("isRootCanvas")
        .ReadOnly<&Canvas::rootCanvas>("rootCanvas")
        .ReadOnly<&Canvas::pixelRect>("pixelRect")
        .ReadOnly<&Canvas::renderOrder>("renderOrder");
}

} // namespace Zor
