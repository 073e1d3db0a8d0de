// Zor.UIEventUtil for the scripts: the thirteen binders (control, action or nil) and Test, which
// disposes a table handle.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "script/LuaHandle.h"
#include "ui/buttons/UIEventUtil.h"

namespace Zor {

namespace {

void Test(UIEventUtil&, script::LuaTablePtr table) {
    if (table) {
        table->Release();
    }
}

} // namespace

void Zor_UIEventUtilWrap::Register(script::Registrar& r) {
    Wrap::Class<UIEventUtil, engine::Behaviour>(r, "UIEventUtil")
        .Method<&UIEventUtil::OnButtonClick>("OnButtonClick")
        .Method<&UIEventUtil::OnToggleValueChanged>("OnToggleValueChanged")
        .Method<&UIEventUtil::OnSliderValueChanged>("OnSliderValueChanged")
        .Method<&UIEventUtil::OnScrollRectValueChanged>("OnScrollRectValueChanged")
        .Method<&UIEventUtil::OnScrollbarValueChanged>("OnScrollbarValueChanged")
        .Method<&UIEventUtil::OnInputFieldValueChanged>("OnInputFieldValueChanged")
        .Method<&UIEventUtil::OnInputFieldEndEditChanged>("OnInputFieldEndEditChanged")
        .Method<&UIEventUtil::OnDropdownValueChanged>("OnDropdownValueChanged")
        .Method<&UIEventUtil::OnCustomButtonClick>("OnCustomButtonClick")
        .Method<&UIEventUtil::OnCustomButtonPulse>("OnCustomButtonPulse")
        .Method<&UIEventUtil::OnCustomButtonLongPress>("OnCustomButtonLongPress")
        .Method<&UIEventUtil::OnCustomButtonPressDown>("OnCustomButtonPressDown")
        .Method<&UIEventUtil::OnCustomButtonPressUp>("OnCustomButtonPressUp")
        .Method<&Test>("Test")
        .Eq()
        .ToString();
}

} // namespace Zor
