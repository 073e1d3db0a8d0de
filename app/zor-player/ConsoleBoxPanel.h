#pragma once
// The launcher's message box on the console: the panel under the box, shown as lines on the
// player's output when it opens ("launcher box: <title>: <message> [<OK>] [<Cancel>]"), whose
// button the player presses in the next frame ("launcher box: pressed <label>"): the one the
// player was told to answer with, OK when the box has no Cancel button.
#include "launcher/AppMsgBox.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

namespace zorplayer {

class ConsoleStatus;

class ConsoleBoxPanel : public Zor::LauncherPanel {
public:
    // `host` runs the routine that presses the button; `status` is ended before the box is shown.
    ConsoleBoxPanel(std::ostream& out, std::shared_ptr<ConsoleStatus> status, engine::Behaviour* host,
                    Zor::AppMsgBoxOption answer)
        : out_(out), status_(std::move(status)), host_(host), answer_(answer) {}

    void SetName(const std::string& name) override { name_ = name; }
    void SetText(const std::string& path, const std::string& text) override { texts_[path] = text; }
    void SetSliderValue(const std::string&, float) override {}
    void SetChildActive(const std::string& path, bool active) override { hidden_[path] = !active; }
    void BindClick(const std::string& path, std::function<void()> handler) override {
        clicks_[path] = std::move(handler);
    }
    void Activate() override;
    void Deactivate() override { active_ = false; }
    bool IsActive() const override { return active_; }
    void ToTop() override {}

    const std::string& name() const { return name_; }

private:
    engine::Routine CoPress();
    std::string Text(const std::string& path) const;

    std::ostream& out_;
    std::shared_ptr<ConsoleStatus> status_;
    engine::Ref<engine::Behaviour> host_;
    Zor::AppMsgBoxOption answer_;
    std::string name_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, bool> hidden_;
    std::map<std::string, std::function<void()>> clicks_;
    bool active_ = false;
};

} // namespace zorplayer
