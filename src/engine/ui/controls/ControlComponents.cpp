#include "engine/core/SerializedFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ControlRegistries.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"

namespace engine {

namespace {

// A control's event as a stored field: its persistent calls. Fields are read before Awake, on a
// new control, so the event read replaces one without runtime listeners.
template <typename T, typename E> auto EventGetter(E& (T::*event)()) {
    return [event](const T& control) -> const E& {
        return (const_cast<T&>(control).*event)();
    };
}
template <typename T, typename E> auto EventSetter(E& (T::*event)()) {
    return [event](T& control, E value) {
        (control.*event)() = std::move(value);
    };
}

} // namespace

void RegisterControlComponents(UiModuleParts& module) {
    SerializedFields::Declare<Selectable>([](auto& f) {
        f.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
            .Property("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic)
            .Field("transition", &Selectable::transition)
            .Field("colors", &Selectable::colors)
            .Field("spriteState", &Selectable::spriteState)
            .Field("navigation", &Selectable::navigation);
    });
    SerializedFields::Declare<Button>(
        [](auto& f) { f.Property("onClick", EventGetter(&Button::onClick), EventSetter(&Button::onClick)); });
    SerializedFields::Declare<Toggle>([](auto& f) {
        f.Property("graphic", &Toggle::graphic, &Toggle::SetGraphic)
            .Field("toggleTransition", &Toggle::toggleTransition)
            .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
            .Property("group", &Toggle::group, &Toggle::SetGroup)
            .Property("onValueChanged", EventGetter(&Toggle::onValueChanged),
                      EventSetter(&Toggle::onValueChanged));
    });
    SerializedFields::Declare<ToggleGroup>(
        [](auto& f) { f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); });
    SerializedFields::Declare<Slider>([](auto& f) {
        f.Property("fillRect", &Slider::fillRect, &Slider::SetFillRect)
            .Property("handleRect", &Slider::handleRect, &Slider::SetHandleRect)
            .Property("direction", &Slider::direction, &Slider::SetDirection)
            .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
            .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
            .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
            .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
            .Property("onValueChanged", EventGetter(&Slider::onValueChanged),
                      EventSetter(&Slider::onValueChanged));
    });
    SerializedFields::Declare<Scrollbar>([](auto& f) {
        f.Property("handleRect", &Scrollbar::handleRect, &Scrollbar::SetHandleRect)
            .Property("direction", &Scrollbar::direction, &Scrollbar::SetDirection)
            .Property("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::SetNumberOfSteps)
            .Property("size", &Scrollbar::size, &Scrollbar::SetSize)
            .Property("value", &Scrollbar::value, &Scrollbar::SetValueWithoutNotify)
            .Property("onValueChanged", EventGetter(&Scrollbar::onValueChanged),
                      EventSetter(&Scrollbar::onValueChanged));
    });
    SerializedFields::Declare<ScrollRect>([](auto& f) {
        f.Property("content", &ScrollRect::content, &ScrollRect::SetContent)
            .Property("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("elasticity", &ScrollRect::elasticity)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate)
            .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
            .Property("horizontalScrollbar", &ScrollRect::horizontalScrollbar,
                      &ScrollRect::SetHorizontalScrollbar)
            .Property("verticalScrollbar", &ScrollRect::verticalScrollbar, &ScrollRect::SetVerticalScrollbar)
            .Field("horizontalScrollbarVisibility", &ScrollRect::horizontalScrollbarVisibility)
            .Field("verticalScrollbarVisibility", &ScrollRect::verticalScrollbarVisibility)
            .Field("horizontalScrollbarSpacing", &ScrollRect::horizontalScrollbarSpacing)
            .Field("verticalScrollbarSpacing", &ScrollRect::verticalScrollbarSpacing)
            .Property("onValueChanged", EventGetter(&ScrollRect::onValueChanged),
                      EventSetter(&ScrollRect::onValueChanged));
    });
    SerializedFields::Declare<InputField>([](auto& f) {
        f.Property("textComponent", &InputField::textComponent, &InputField::SetTextComponent)
            .Property("placeholder", &InputField::placeholder, &InputField::SetPlaceholder)
            .Field("contentType", &InputField::contentType)
            .Field("lineType", &InputField::lineType)
            .Field("readOnly", &InputField::readOnly)
            .Property(
                "asteriskChar", [](const InputField& i) { return static_cast<int>(i.asteriskChar); },
                [](InputField& i, int c) { i.asteriskChar = static_cast<char32_t>(c); })
            .Property("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit)
            .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
            .Property("onValueChanged", EventGetter(&InputField::onValueChanged),
                      EventSetter(&InputField::onValueChanged))
            .Property("onEndEdit", EventGetter(&InputField::onEndEdit), EventSetter(&InputField::onEndEdit));
    });
    SerializedFields::Declare<Dropdown>([](auto& f) {
        f.Property("template", &Dropdown::templateRect, &Dropdown::SetTemplate)
            .Property("captionText", &Dropdown::captionText, &Dropdown::SetCaptionText)
            .Property("captionImage", &Dropdown::captionImage, &Dropdown::SetCaptionImage)
            .Property("itemText", &Dropdown::itemText, &Dropdown::SetItemText)
            .Property("itemImage", &Dropdown::itemImage, &Dropdown::SetItemImage)
            .Property("options", &Dropdown::options, &Dropdown::SetOptions)
            .Property("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify)
            .Property("onValueChanged", EventGetter(&Dropdown::onValueChanged),
                      EventSetter(&Dropdown::onValueChanged));
    });
    module.shutdown.push_back([] { detail::ResetSelectables(); });
}

} // namespace engine
