#include "engine/ui/controls/Button.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) {
        return;
    }
    Press();
}

void Button::OnSubmit(BaseEventData& /*e*/) {
    auto life = Life();
    Press();
    if (life->object && isActiveAndEnabled() && IsInteractable()) {
        DoStateTransition(SelectionState::Pressed, false);
    }
}

} // namespace engine
