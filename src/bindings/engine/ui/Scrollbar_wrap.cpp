#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/ui/EventRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Scrollbar.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
std::shared_ptr<EventRef<Scrollbar::ScrollEvent>> OnValueChanged(Scrollbar& s) {
    return MakeEventRef<&Scrollbar::onValueChanged>(s, "onValueChanged");
}
} // namespace

void Engine_ScrollbarWrap::Register(script::Registrar& r) {
    Class<Scrollbar, Selectable>(r, "Scrollbar")
        .Method<&Scrollbar::SetValueWithoutNotify>("SetValueWithoutNotify")
        .Eq()
        .ToString()
        .Property<&Scrollbar::value, &Scrollbar::SetValue>("value")
        .Property<&Scrollbar::size, &Scrollbar::SetSize>("size")
        .Property<&Scrollbar::numberOfSteps, &Scrollbar::SetNumberOfSteps>("numberOfSteps")
        .Property<&Scrollbar::direction, &Scrollbar::SetDirection>("direction")
        .Property<&Scrollbar::handleRect, &Scrollbar::SetHandleRect>("handleRect")
        .ReadOnly<&OnValueChanged>("onValueChanged");
}

void Engine_ScrollbarDirectionWrap::Register(script::Registrar& r) {
    Wrap::Enum<Scrollbar::Direction>(r, "Direction")
        .Member("LeftToRight", Scrollbar::Direction::LeftToRight)
        .Member("RightToLeft", Scrollbar::Direction::RightToLeft)
        .Member("BottomToTop", Scrollbar::Direction::BottomToTop)
        .Member("TopToBottom", Scrollbar::Direction::TopToBottom);
}

} // namespace Zor
