#pragma once
// What the launcher needs of its screen: the loading panel that shows a progress bar and a status
// text, the modal message box it waits on, and the table of its texts in the chosen language.
// The launcher runs before any script state exists, so these come from the scene (or the player),
// not from the scripts. Each part is optional: without a panel nothing is shown, without a text
// table a text reads as its id's name, without a box a message is logged and counts as answered
// with OK at once.
#include "engine/core/Routine.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zor {

// The launcher's text ids, in the order of the text table.
enum class LauncherText {
    EXTRACTING_RES,
    UPDATING,
    UPDATE_TITLE,
    NO_UPDATE_ADDR,
    NO_VERSION_INFO,
    GAME_VERSION_TOO_LOW,
    DOWNLOAD,
    CONTINUE,
    DOWNLOAD_FILELIST_FAILED,
    NO_PATCH_ADDR,
    DOWNLOADING_PATCH,
    DOWNLOAD_PATCH_FAILED,
    EXTRACTING_PATCH,
    DOWNLOAD_PATCH_LIST_FAILED,
    CANNOT_UPDATE_TO_LATEST_VERSION,
    LAUNCHING,
};
std::string_view EnumName(LauncherText text);

// The answer of the last message box: its first (OK) or second (Cancel) button.
enum class AppMsgBoxOption { OK = 0, Cancel = 1 };
std::string_view EnumName(AppMsgBoxOption option);

// The loading panel: a bar from 0 to 1 and one line of status text.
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

// The launcher's texts in the language the installation chose.
class LauncherTexts {
public:
    virtual ~LauncherTexts() = default;
    virtual std::string GetLangString(LauncherText id) const = 0;
};

} // namespace Zor
