#pragma once
// A selectable with five events timed by the press: press down, then (while held) one long press
// once the press has lasted more than _longPressDelay and a pulse at press times _longPressDelay,
// + _pulseTimeSpace, ... (at most one per frame; the long press first), then on release a click
// when the press was shorter than _longPressDelay, then press up. Any pointer button presses it,
// interactable or not. Disabling it or a change of application focus ends a press silently: no
// click, no press up, and the pointer up that follows is ignored. The press lasts from the frame
// after the one it came in: a quick click after a long frame is still a click.
#include "engine/core/SerializedFields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Selectable.h"

#include <cstdint>

namespace Zor {

class UICustomButton final : public engine::Selectable {
    ZOR_OBJECT(UICustomButton, engine::Selectable, "Zor.UICustomButton")
public:
    using Event = engine::Button::ButtonClickedEvent;

    float _longPressDelay = 0.5f;
    float _pulseTimeSpace = 0.2f;
    float _pressTime = 0.0f;
    bool _pressed = false;
    bool _longPressTriggered = false;
    float _nextPulseTime = 0.0f;

    Event& onClick() { return _onClick; }
    Event& onLongPress() { return _onLongPress; }
    Event& onPulse() { return _onPulse; }
    Event& onPressUp() { return _onPressUp; }
    Event& onPressDown() { return _onPressDown; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focus) override;

    static void DeclareFields(engine::SerializedFields::Declarer<UICustomButton>& f);

private:
    Event _onClick;
    Event _onLongPress;
    Event _onPulse;
    Event _onPressUp;
    Event _onPressDown;
    // The frame the press came in: its frame time passed before the press, not during it.
    std::int64_t _pressFrame = -1;
};

} // namespace Zor
