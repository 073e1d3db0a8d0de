// Engine.UI.RectMask: the padding of the clip rectangle and the rectangle itself.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/graphics/RectMask.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

void Engine_RectMaskWrap::Register(script::Registrar& r) {
    Class<RectMask, Behaviour>(r, "RectMask")
        .Eq()
        .ToString()
        .Var<&RectMask::padding>("padding")
        .ReadOnly<&RectMask::canvasRect>("canvasRect");
}

} // namespace Zor
