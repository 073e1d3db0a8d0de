#pragma once
// A panel of the scene in place of the UI: what was set at each child path, whether it is open,
// and buttons a test can click.
#include "launcher/LauncherUi.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace launchertest {

struct RecordingLauncherPanel : Zor::LauncherPanel {
    std::string name;
    std::map<std::string, std::vector<std::string>> texts;
    std::map<std::string, std::vector<float>> sliders;
    std::map<std::string, bool> childActive;
    std::map<std::string, std::function<void()>> clicks;
    bool active = false;
    int toTops = 0;

    void SetName(const std::string& n) override { name = n; }
    void SetText(const std::string& path, const std::string& text) override { texts[path].push_back(text); }
    void SetSliderValue(const std::string& path, float value) override { sliders[path].push_back(value); }
    void SetChildActive(const std::string& path, bool a) override { childActive[path] = a; }
    void BindClick(const std::string& path, std::function<void()> handler) override {
        clicks[path] = std::move(handler);
    }
    void Activate() override { active = true; }
    void Deactivate() override { active = false; }
    bool IsActive() const override { return active; }
    void ToTop() override { ++toTops; }

    // The last text set at the path ("<none>" before one is).
    std::string Text(const std::string& path) const {
        auto it = texts.find(path);
        return it == texts.end() || it->second.empty() ? "<none>" : it->second.back();
    }
    void Click(const std::string& path) { clicks.at(path)(); }
};

} // namespace launchertest
