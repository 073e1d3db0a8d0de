// Engine.UI.Mask: whether the masking graphic itself is shown.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/graphics/Mask.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

void Engine_MaskWrap::Register(script::Registrar& r) {
    Class<Mask, Behaviour>(r, "Mask")
        .Eq()
        .ToString()
        .Property<&Mask::showMaskGraphic, &Mask::SetShowMaskGraphic>("showMaskGraphic");
}

} // namespace Zor
