#pragma once
// The launcher's status text and progress value on the console: on a terminal one line that is
// rewritten in place ("\r", clear to the end), otherwise a plain line each time what it says
// changes. The line reads "launcher: <text> <percent>%", the percent rounded down; nothing shows
// before the first text.
#include "launcher/LauncherUi.h"

#include <iosfwd>
#include <string>

namespace zorplayer {

class ConsoleStatus : public Zor::LauncherStatusSink {
public:
    ConsoleStatus(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}
    ~ConsoleStatus() override;
    ConsoleStatus(const ConsoleStatus&) = delete;
    ConsoleStatus& operator=(const ConsoleStatus&) = delete;

    void SetProgress(float progress) override;
    void SetMessageText(const std::string& text) override;
    // Ends the line in place (a terminal's cursor goes to the next line); later values start anew.
    void Finish();

    // The line for a text and a progress value.
    static std::string Line(const std::string& text, float progress);

private:
    void Show();

    std::ostream& out_;
    bool terminal_;
    std::string text_;
    float progress_ = 0;
    std::string shown_;
    bool open_ = false; // a line in place is on the terminal
};

} // namespace zorplayer
