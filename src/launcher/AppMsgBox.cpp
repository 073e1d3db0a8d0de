#include "launcher/AppMsgBox.h"

#include "engine/core/Log.h"

namespace Zor {

AppMsgBox::AppMsgBox(std::shared_ptr<LauncherPanel> msgBoxPanel) : _msgBoxPanel(std::move(msgBoxPanel)) {
    if (!_msgBoxPanel) {
        engine::Log::Error("AppMsgBox:No AppMsgBox!!!");
        return;
    }
    _msgBoxPanel->SetName("AppMsgBox");
    const std::weak_ptr<LauncherPanel> panel = _msgBoxPanel;
    const auto answer = [option = _option, panel](AppMsgBoxOption pressed) {
        return [option, panel, pressed] {
            *option = pressed;
            if (auto p = panel.lock())
                p->Deactivate();
        };
    };
    _msgBoxPanel->BindClick(kOkBtn, answer(AppMsgBoxOption::OK));
    _msgBoxPanel->BindClick(kCancelBtn, answer(AppMsgBoxOption::Cancel));
}

engine::CustomYield& AppMsgBox::ShowMessage(const std::string& title, const std::string& msg,
                                            const std::string& okText,
                                            const std::optional<std::string>& cancelText) {
    if (!_msgBoxPanel) {
        engine::Log::Error("AppMsgBox:No AppMsgBox!!!title = {0}, msg = {1}", title, msg);
        return *this;
    }
    _msgBoxPanel->SetText(kTitleText, title);
    _msgBoxPanel->SetText(kMsgText, msg);
    _msgBoxPanel->SetText(kOkBtnText, okText);
    _msgBoxPanel->SetChildActive(kCancelBtn, cancelText.has_value());
    _msgBoxPanel->SetText(kCancelBtnText, cancelText.value_or(""));
    _msgBoxPanel->Activate();
    _msgBoxPanel->ToTop();
    return *this;
}

engine::CustomYield& AppMsgBox::ShowMessage(const std::string& title, const std::string& msg,
                                            const std::string& okText) {
    return ShowMessage(title, msg, okText, std::nullopt);
}

engine::CustomYield& AppMsgBox::ShowMessage(const std::string& title, const std::string& msg) {
    return ShowMessage(title, msg, "OK", std::nullopt);
}

engine::CustomYield& AppMsgBox::ShowMessage(const std::string& msg) {
    return ShowMessage("", msg, "OK", std::nullopt);
}

bool AppMsgBox::keepWaiting() {
    return _msgBoxPanel && _msgBoxPanel->IsActive();
}

} // namespace Zor
