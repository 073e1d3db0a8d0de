#include "ConsoleStatus.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace zorplayer {

ConsoleStatus::~ConsoleStatus() {
    Finish();
}

std::string ConsoleStatus::Line(const std::string& text, float progress) {
    const int percent = static_cast<int>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 100.0f));
    return "launcher: " + text + " " + std::to_string(percent) + "%";
}

void ConsoleStatus::SetProgress(float progress) {
    progress_ = progress;
    Show();
}

void ConsoleStatus::SetMessageText(const std::string& text) {
    text_ = text;
    Show();
}

void ConsoleStatus::Show() {
    if (text_.empty())
        return; // a bar without a word yet says nothing
    std::string line = Line(text_, progress_);
    if (line == shown_)
        return;
    shown_ = std::move(line);
    if (terminal_) {
        out_ << "\r\x1b[K" << shown_ << std::flush;
        open_ = true;
    } else {
        out_ << shown_ << '\n' << std::flush;
    }
}

void ConsoleStatus::Finish() {
    if (open_)
        out_ << '\n' << std::flush;
    open_ = false;
    shown_.clear();
}

} // namespace zorplayer
