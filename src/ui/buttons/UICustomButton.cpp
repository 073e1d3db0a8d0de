#include "ui/buttons/UICustomButton.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ui/UiProfiler.h"

namespace Zor {

namespace {

void Fire(UICustomButton::Event& event, const char* logLine, const char* marker) {
    engine::Log::Info(logLine);
    UiProfiler::Mark(marker);
    event.Invoke();
}

template <typename E> auto EventGetter(E& (UICustomButton::*event)()) {
    return [event](const UICustomButton& b) -> const E& {
        return (const_cast<UICustomButton&>(b).*event)();
    };
}
template <typename E> auto EventSetter(E& (UICustomButton::*event)()) {
    return [event](UICustomButton& b, E value) {
        (b.*event)() = std::move(value);
    };
}

} // namespace

void UICustomButton::OnPointerDown(engine::PointerEventData& e) {
    Selectable::OnPointerDown(e);
    _pressTime = 0.0f;
    _pressed = true;
    _pressFrame = engine::Time::frameCount();
    _longPressTriggered = false;
    _nextPulseTime = _longPressDelay;
    Fire(_onPressDown, "UICustomButton:OnPressDown", "CustomButton.OnPressDown");
}

void UICustomButton::OnPointerUp(engine::PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (!_pressed) {
        return;
    }
    if (_pressTime < _longPressDelay) {
        Fire(_onClick, "UICustomButton:OnClick", "CustomButton.OnClick");
    }
    _pressed = false;
    Fire(_onPressUp, "UICustomButton:OnPressUp", "CustomButton.OnPressUp");
}

void UICustomButton::Update() {
    if (!_pressed || engine::Time::frameCount() == _pressFrame) {
        return;
    }
    _pressTime += engine::Time::deltaTime();
    if (!_longPressTriggered && _pressTime > _longPressDelay) {
        _longPressTriggered = true;
        Fire(_onLongPress, "UICustomButton:OnLongPress", "CustomButton.OnLongPress");
    }
    // A listener may have ended the press (disabled the button); the pulse then waits for the next.
    if (_pressed && _pressTime >= _nextPulseTime) {
        Fire(_onPulse, "UICustomButton:OnPulse", "CustomButton.onPulse");
        _nextPulseTime += _pulseTimeSpace;
    }
}

void UICustomButton::OnDisable() {
    _pressed = false;
    Selectable::OnDisable();
}

void UICustomButton::OnApplicationFocus(bool focus) {
    _pressed = false;
    Selectable::OnApplicationFocus(focus);
}

void UICustomButton::DeclareFields(engine::SerializedFields::Declarer<UICustomButton>& f) {
    f.Field("_longPressDelay", &UICustomButton::_longPressDelay)
        .Field("_pulseTimeSpace", &UICustomButton::_pulseTimeSpace)
        .Field("_pressTime", &UICustomButton::_pressTime)
        .Field("_pressed", &UICustomButton::_pressed)
        .Field("_longPressTriggered", &UICustomButton::_longPressTriggered)
        .Field("_nextPulseTime", &UICustomButton::_nextPulseTime)
        .Property("_onClick", EventGetter(&UICustomButton::onClick), EventSetter(&UICustomButton::onClick))
        .Property("_onLongPress", EventGetter(&UICustomButton::onLongPress),
                  EventSetter(&UICustomButton::onLongPress))
        .Property("_onPulse", EventGetter(&UICustomButton::onPulse), EventSetter(&UICustomButton::onPulse))
        .Property("_onPressUp", EventGetter(&UICustomButton::onPressUp),
                  EventSetter(&UICustomButton::onPressUp))
        .Property("_onPressDown", EventGetter(&UICustomButton::onPressDown),
                  EventSetter(&UICustomButton::onPressDown));
}

} // namespace Zor
