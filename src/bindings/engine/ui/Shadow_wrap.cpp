// Engine.UI.Shadow: the drop shadow's colour, distance and use of the graphic's alpha.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/graphics/Shadow.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

void Engine_ShadowWrap::Register(script::Registrar& r) {
    Class<Shadow, BaseMeshEffect>(r, "Shadow")
        .Eq()
        .ToString()
        .Property<&Shadow::effectColor, &Shadow::SetEffectColor>("effectColor")
        .Property<&Shadow::effectDistance, &Shadow::SetEffectDistance>("effectDistance")
        .Property<&Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha>("useGraphicAlpha");
}

} // namespace Zor
