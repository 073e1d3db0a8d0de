// Engine.UI.Outline: a shadow in four directions (its members are the shadow's).
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/graphics/Outline.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

void Engine_OutlineWrap::Register(script::Registrar& r) {
    Class<Outline, Shadow>(r, "Outline").Eq().ToString();
}

} // namespace Zor
