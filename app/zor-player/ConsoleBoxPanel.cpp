#include "ConsoleBoxPanel.h"

#include "ConsoleStatus.h"

#include <ostream>

namespace zorplayer {

using Box = Zor::AppMsgBox;

std::string ConsoleBoxPanel::Text(const std::string& path) const {
    auto it = texts_.find(path);
    return it == texts_.end() ? std::string() : it->second;
}

void ConsoleBoxPanel::Activate() {
    active_ = true;
    const bool cancel = !hidden_[Box::kCancelBtn];
    status_->Finish();
    out_ << "launcher box: " << Text(Box::kTitleText) << ": " << Text(Box::kMsgText) << " ["
         << Text(Box::kOkBtnText) << "]";
    if (cancel)
        out_ << " [" << Text(Box::kCancelBtnText) << "]";
    out_ << std::endl;
    if (host_)
        host_->StartCoroutine(CoPress());
}

engine::Routine ConsoleBoxPanel::CoPress() {
    co_await engine::NextFrame{};
    const bool cancel = answer_ == Zor::AppMsgBoxOption::Cancel && !hidden_[Box::kCancelBtn];
    const std::string button = cancel ? Box::kCancelBtn : Box::kOkBtn;
    out_ << "launcher box: pressed " << Text(cancel ? Box::kCancelBtnText : Box::kOkBtnText) << std::endl;
    auto it = clicks_.find(button);
    if (it != clicks_.end() && it->second)
        it->second();
}

} // namespace zorplayer
