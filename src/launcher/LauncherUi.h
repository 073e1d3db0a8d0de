#pragma once
// What the launcher needs of its screen: the loading panel that shows a progress bar and a status
// text, and the modal message box it waits on, both over panels of the scene. The launcher runs
// before any script state exists, so these come from the scene (or the player), not from the
// scripts. Each part is optional: without a loading panel nothing is shown, without a box a
// message is logged and counts as answered with OK at once.
#include "engine/core/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zor {

// The answer of the last message box: its first (OK) or second (Cancel) button.
enum class AppMsgBoxOption { OK = 0, Cancel = 1 };
std::string_view EnumName(AppMsgBoxOption option);

// A view of the launcher's status beside the loading panel (the player's console line): the
// progress from 0 to 1 and one line of status text.
class LauncherStatusSink {
public:
    virtual ~LauncherStatusSink() = default;
    virtual void SetProgress(float progress) = 0;
    virtual void SetMessageText(const std::string& text) = 0;
};

// The modal box. ShowMessage opens it with a title, a message and the OK label, and with a
// Cancel button only when a cancel label is given (an empty label still shows it); it returns
// the box itself as the wait object, which goes on while the box is open. GetLastOption is the
// answer of the last button pressed (OK until one is).
class LauncherMessageBox : public engine::CustomYield {
public:
    virtual engine::CustomYield& ShowMessage(const std::string& title, const std::string& msg,
                                             const std::string& okText,
                                             const std::optional<std::string>& cancelText) = 0;
    virtual AppMsgBoxOption GetLastOption() const = 0;
};

// A panel of the scene as the launcher drives it: texts, sliders and children addressed by their
// path under the panel's object, button clicks, and opening and closing through the panel
// framework. The loading panel and the message box each sit on one.
class LauncherPanel {
public:
    virtual ~LauncherPanel() = default;
    virtual void SetName(const std::string& name) = 0; // the panel object's name
    virtual void SetText(const std::string& path, const std::string& text) = 0;
    virtual void SetSliderValue(const std::string& path, float value) = 0;
    virtual void SetChildActive(const std::string& path, bool active) = 0;
    // `handler` runs on every click of the button at `path`.
    virtual void BindClick(const std::string& path, std::function<void()> handler) = 0;
    virtual void Activate() = 0;
    // Closes the panel; IsActive is false at once, before any closing animation has played.
    virtual void Deactivate() = 0;
    virtual bool IsActive() const = 0;
    virtual void ToTop() = 0; // to the top of its layer
};

} // namespace Zor
