#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

void Engine_GraphicRaycasterWrap::Register(script::Registrar& r) {
    Class<GraphicRaycaster, Behaviour>(r, "GraphicRaycaster")
        .Eq()
        .ToString()
        .Var<&GraphicRaycaster::ignoreReversedGraphics>("ignoreReversedGraphics")
        .ReadOnly<&GraphicRaycaster::canvas>("canvas");
}

} // namespace Zor
