#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Zor {

using namespace engine;

void Engine_RenderModeWrap::Register(script::Registrar& r) {
    Wrap::Enum<RenderMode>(r, "RenderMode")
        .Member("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
        .Member("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
        .Member("WorldSpace", RenderMode::WorldSpace);
}

void Engine_RectTransformAxisWrap::Register(script::Registrar& r) {
    Wrap::Enum<RectTransform::Axis>(r, "Axis")
        .Member("Horizontal", RectTransform::Axis::Horizontal)
        .Member("Vertical", RectTransform::Axis::Vertical);
}

void Engine_RectTransformEdgeWrap::Register(script::Registrar& r) {
    Wrap::Enum<RectTransform::Edge>(r, "Edge")
        .Member("Left", RectTransform::Edge::Left)
        .Member("Right", RectTransform::Edge::Right)
        .Member("Top", RectTransform::Edge::Top)
        .Member("Bottom", RectTransform::Edge::Bottom);
}

} // namespace Zor
