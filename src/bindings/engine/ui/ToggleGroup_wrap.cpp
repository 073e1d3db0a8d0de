#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
void SetAllTogglesOff(ToggleGroup& g) {
    g.SetAllTogglesOff();
}
void NotifyToggleOn(ToggleGroup& g, Toggle* t) {
    g.NotifyToggleOn(t);
}
} // namespace

void Engine_ToggleGroupWrap::Register(script::Registrar& r) {
    Class<ToggleGroup, Behaviour>(r, "ToggleGroup")
        .Method<&ToggleGroup::AnyTogglesOn>("AnyTogglesOn")
        .Method<&SetAllTogglesOff>("SetAllTogglesOff")
        .Method<&NotifyToggleOn>("NotifyToggleOn")
        .Method<&ToggleGroup::GetFirstActiveToggle>("GetFirstActiveToggle")
        .Eq()
        .ToString()
        .Var<&ToggleGroup::allowSwitchOff>("allowSwitchOff");
}

} // namespace Zor
