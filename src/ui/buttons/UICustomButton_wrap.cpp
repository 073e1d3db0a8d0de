// Zor.UICustomButton for the scripts: its pointer handlers and its five events (as the button-click
// event's box; assigning one copies that event, nil gives a new empty event).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "bindings/engine/ui/EventRef.h"
#include "ui/buttons/UICustomButton.h"

#include <memory>

namespace Zor {

namespace {

using EventBox = std::shared_ptr<EventRef<UICustomButton::Event>>;

void OnPointerDown(UICustomButton& b, engine::PointerEventData* e) {
    if (e) {
        b.OnPointerDown(*e);
    }
}
void OnPointerUp(UICustomButton& b, engine::PointerEventData* e) {
    if (e) {
        b.OnPointerUp(*e);
    }
}

template <UICustomButton::Event& (UICustomButton::*Accessor)(), const char* Name>
EventBox Get(UICustomButton& b) {
    return MakeEventRef<Accessor>(b, Name);
}
template <UICustomButton::Event& (UICustomButton::*Accessor)()> void Set(UICustomButton& b, EventBox value) {
    UICustomButton::Event replacement = value ? value->get() : UICustomButton::Event();
    (b.*Accessor)() = std::move(replacement);
}

constexpr char kOnClick[] = "onClick";
constexpr char kOnLongPress[] = "onLongPress";
constexpr char kOnPulse[] = "onPulse";
constexpr char kOnPressUp[] = "onPressUp";
constexpr char kOnPressDown[] = "onPressDown";

} // namespace

void Zor_UICustomButtonWrap::Register(script::Registrar& r) {
    Wrap::Class<UICustomButton, engine::Selectable>(r, "UICustomButton")
        .Method<&OnPointerDown>("OnPointerDown")
        .Method<&OnPointerUp>("OnPointerUp")
        .Eq()
        .ToString()
        .Property<&Get<&UICustomButton::onClick, kOnClick>, &Set<&UICustomButton::onClick>>("onClick")
        .Property<&Get<&UICustomButton::onLongPress, kOnLongPress>, &Set<&UICustomButton::onLongPress>>(
            "onLongPress")
        .Property<&Get<&UICustomButton::onPulse, kOnPulse>, &Set<&UICustomButton::onPulse>>("onPulse")
        .Property<&Get<&UICustomButton::onPressUp, kOnPressUp>, &Set<&UICustomButton::onPressUp>>("onPressUp")
        .Property<&Get<&UICustomButton::onPressDown, kOnPressDown>, &Set<&UICustomButton::onPressDown>>(
            "onPressDown");
}

} // namespace Zor
