#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/ui/EventRef.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
std::shared_ptr<EventRef<Toggle::ToggleEvent>> OnValueChanged(Toggle& t) {
    return MakeEventRef<&Toggle::onValueChanged>(t, "onValueChanged");
}
void OnPointerClick(Toggle& t, PointerEventData* e) {
    if (e) {
        t.OnPointerClick(*e);
    }
}
} // namespace

void Engine_ToggleWrap::Register(script::Registrar& r) {
    Class<Toggle, Selectable>(r, "Toggle")
        .Method<&Toggle::SetIsOnWithoutNotify>("SetIsOnWithoutNotify")
        .Method<&OnPointerClick>("OnPointerClick")
        .Eq()
        .ToString()
        .Property<&Toggle::isOn, &Toggle::SetIsOn>("isOn")
        .Property<&Toggle::group, &Toggle::SetGroup>("group")
        .Property<&Toggle::graphic, &Toggle::SetGraphic>("graphic")
        .ReadOnly<&OnValueChanged>("onValueChanged");
}

} // namespace Zor
