#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/ui/EventRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
std::shared_ptr<EventRef<Slider::SliderEvent>> OnValueChanged(Slider& s) {
    return MakeEventRef<&Slider::onValueChanged>(s, "onValueChanged");
}
} // namespace

void Engine_SliderWrap::Register(script::Registrar& r) {
    Class<Slider, Selectable>(r, "Slider")
        .Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify")
        .Eq()
        .ToString()
        .Property<&Slider::value, &Slider::SetValue>("value")
        .Property<&Slider::minValue, &Slider::SetMinValue>("minValue")
        .Property<&Slider::maxValue, &Slider::SetMaxValue>("maxValue")
        .Property<&Slider::wholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
        .Property<&Slider::normalizedValue, &Slider::SetNormalizedValue>("normalizedValue")
        .Property<&Slider::direction, &Slider::SetDirection>("direction")
        .Property<&Slider::fillRect, &Slider::SetFillRect>("fillRect")
        .Property<&Slider::handleRect, &Slider::SetHandleRect>("handleRect")
        .ReadOnly<&OnValueChanged>("onValueChanged");
}

void Engine_SliderDirectionWrap::Register(script::Registrar& r) {
    Wrap::Enum<Slider::Direction>(r, "Direction")
        .Member("LeftToRight", Slider::Direction::LeftToRight)
        .Member("RightToLeft", Slider::Direction::RightToLeft)
        .Member("BottomToTop", Slider::Direction::BottomToTop)
        .Member("TopToBottom", Slider::Direction::TopToBottom);
}

} // namespace Zor
