#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/CanvasGroup.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

void Engine_CanvasGroupWrap::Register(script::Registrar& r) {
    Class<CanvasGroup, Behaviour>(r, "CanvasGroup")
        .Eq()
        .ToString()
        .Var<&CanvasGroup::alpha>("alpha")
        .Var<&CanvasGroup::interactable>("interactable")
        .Var<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
        .Var<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
}

} // namespace Zor
