#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/ui/EventRef.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
std::shared_ptr<EventRef<InputField::OnChangeEvent>> OnValueChanged(InputField& f) {
    return MakeEventRef<&InputField::onValueChanged>(f, "onValueChanged");
}
std::shared_ptr<EventRef<InputField::SubmitEvent>> OnEndEdit(InputField& f) {
    return MakeEventRef<&InputField::onEndEdit>(f, "onEndEdit");
}
std::string GetText(InputField& f) {
    return f.text();
}
} // namespace

void Engine_InputFieldWrap::Register(script::Registrar& r) {
    Class<InputField, Selectable>(r, "InputField")
        .Method<&InputField::ActivateInputField>("ActivateInputField")
        .Method<&InputField::DeactivateInputField>("DeactivateInputField")
        .Method<&InputField::SetTextWithoutNotify>("SetTextWithoutNotify")
        .Eq()
        .ToString()
        .Property<&GetText, &InputField::SetText>("text")
        .Property<&InputField::characterLimit, &InputField::SetCharacterLimit>("characterLimit")
        .Var<&InputField::contentType>("contentType")
        .Var<&InputField::lineType>("lineType")
        .Var<&InputField::readOnly>("readOnly")
        .ReadOnly<&InputField::isFocused>("isFocused")
        .Property<&InputField::caretPosition, &InputField::SetCaretPosition>("caretPosition")
        .Property<&InputField::textComponent, &InputField::SetTextComponent>("textComponent")
        .Property<&InputField::placeholder, &InputField::SetPlaceholder>("placeholder")
        .ReadOnly<&OnValueChanged>("onValueChanged")
        .ReadOnly<&OnEndEdit>("onEndEdit");
}

void Engine_InputFieldContentTypeWrap::Register(script::Registrar& r) {
    using T = InputField::ContentType;
    Wrap::Enum<T>(r, "ContentType")
        .Member("Standard", T::Standard)
        .Member("Autocorrected", T::Autocorrected)
        .Member("IntegerNumber", T::IntegerNumber)
        .Member("DecimalNumber", T::DecimalNumber)
        .Member("Alphanumeric", T::Alphanumeric)
        .Member("Name", T::Name)
        .Member("EmailAddress", T::EmailAddress)
        .Member("Password", T::Password)
        .Member("Pin", T::Pin)
        .Member("Custom", T::Custom);
}

void Engine_InputFieldLineTypeWrap::Register(script::Registrar& r) {
    using T = InputField::LineType;
    Wrap::Enum<T>(r, "LineType")
        .Member("SingleLine", T::SingleLine)
        .Member("MultiLineSubmit", T::MultiLineSubmit)
        .Member("MultiLineNewline", T::MultiLineNewline);
}

} // namespace Zor
