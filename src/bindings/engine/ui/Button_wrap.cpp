#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/ui/EventRef.h"
#include "engine/ui/controls/Button.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
std::shared_ptr<EventRef<Button::ButtonClickedEvent>> OnClick(Button& b) {
    return MakeEventRef<&Button::onClick>(b, "onClick");
}
void OnPointerClick(Button& b, PointerEventData* e) {
    if (e) {
        b.OnPointerClick(*e);
    }
}
void OnSubmit(Button& b, BaseEventData* e) {
    if (e) {
        b.OnSubmit(*e);
    }
}
} // namespace

void Engine_ButtonWrap::Register(script::Registrar& r) {
    Class<Button, Selectable>(r, "Button")
        .Method<&OnPointerClick>("OnPointerClick")
        .Method<&OnSubmit>("OnSubmit")
        .Eq()
        .ToString()
        .ReadOnly<&OnClick>("onClick");
}

} // namespace Zor
