#pragma once
// A button: a click (left button, while active and interactable) or a submit invokes onClick.
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ZOR_OBJECT(Button, Selectable, "UI.Button")
public:
    class ButtonClickedEvent : public UIEvent<> {
    public:
        ButtonClickedEvent() = default;
        ButtonClickedEvent(UIEvent<> e) : UIEvent<>(std::move(e)) {} // from its serialised form
    };

    ButtonClickedEvent& onClick() { return onClick_; }

    // Left button, active and IsInteractable(): onClick.Invoke().
    void OnPointerClick(PointerEventData& e) override;
    // The same, then the pressed state shown until the next state change.
    void OnSubmit(BaseEventData& e) override;

private:
    // onClick, while active, enabled and interactable.
    void Press();

    ButtonClickedEvent onClick_;
};

} // namespace engine
