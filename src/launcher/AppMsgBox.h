#pragma once
// The launcher's modal message box over a panel of the scene: a title, a message, an OK button
// and, when asked for, a Cancel button. A routine waits on the box until one of the buttons has
// closed its panel, then reads the answer with GetLastOption.
//
// The panel's children: "Root/TitleText", "Root/MsgBack/MsgText" (texts), "Root/BtnList/OkBtn"
// with its label "Root/BtnList/OkBtn/Text", and "Root/BtnList/CancelBtn" with its label
// "Root/BtnList/CancelBtn/Text" (buttons).
#include "launcher/LauncherUi.h"

#include <memory>
#include <optional>
#include <string>

namespace Zor {

class AppMsgBox : public LauncherMessageBox {
public:
    static constexpr const char* kTitleText = "Root/TitleText";
    static constexpr const char* kMsgText = "Root/MsgBack/MsgText";
    static constexpr const char* kOkBtn = "Root/BtnList/OkBtn";
    static constexpr const char* kOkBtnText = "Root/BtnList/OkBtn/Text";
    static constexpr const char* kCancelBtn = "Root/BtnList/CancelBtn";
    static constexpr const char* kCancelBtnText = "Root/BtnList/CancelBtn/Text";

    // Names the panel's object "AppMsgBox" and binds its two buttons; without a panel it logs
    // "AppMsgBox:No AppMsgBox!!!" and no box can be shown.
    explicit AppMsgBox(std::shared_ptr<LauncherPanel> msgBoxPanel);

    // Sets the texts, shows the Cancel button only when `cancelText` is given (an empty text still
    // shows it), opens the panel on top of its layer and returns the box as the wait object. The
    // last answer stays until a button is pressed. Without a panel the message is logged and the
    // wait ends at once.
    engine::CustomYield& ShowMessage(const std::string& title, const std::string& msg,
                                     const std::string& okText,
                                     const std::optional<std::string>& cancelText) override;
    // The shorter forms: no Cancel button; the OK label "OK"; an empty title.
    engine::CustomYield& ShowMessage(const std::string& title, const std::string& msg,
                                     const std::string& okText);
    engine::CustomYield& ShowMessage(const std::string& title, const std::string& msg);
    engine::CustomYield& ShowMessage(const std::string& msg);

    // The wait goes on while the panel is open.
    bool keepWaiting() override;
    AppMsgBoxOption GetLastOption() const override { return *_option; }

private:
    std::shared_ptr<LauncherPanel> _msgBoxPanel;
    // Shared with the button handlers the panel holds, which may outlive the box.
    std::shared_ptr<AppMsgBoxOption> _option = std::make_shared<AppMsgBoxOption>(AppMsgBoxOption::OK);
};

} // namespace Zor
