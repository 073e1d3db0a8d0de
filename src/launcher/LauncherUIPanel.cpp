#include "launcher/LauncherUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"

namespace Zor {

void LauncherUIPanel::SetName(const std::string& name) {
    if (PanelBehaviour* panel = _panel.get()) {
        panel->gameObject()->SetName(name);
    }
}

void LauncherUIPanel::SetText(const std::string& path, const std::string& text) {
    if (PanelBehaviour* panel = _panel.get()) {
        panel->SetText(path, text);
    }
}

void LauncherUIPanel::SetSliderValue(const std::string& path, float value) {
    if (PanelBehaviour* panel = _panel.get()) {
        panel->SetSliderValue(path, value);
    }
}

void LauncherUIPanel::SetChildActive(const std::string& path, bool active) {
    if (PanelBehaviour* panel = _panel.get()) {
        panel->SetChildActive(path, active);
    }
}

void LauncherUIPanel::BindClick(const std::string& path, std::function<void()> handler) {
    PanelBehaviour* panel = _panel.get();
    auto* button = panel ? panel->GetChildComponent<engine::Button>(path) : nullptr;
    if (!button) {
        engine::Log::Error("LauncherUIPanel:No Button!!path = {0}", path);
        return;
    }
    button->onClick().AddListener(std::move(handler));
}

void LauncherUIPanel::Activate() {
    if (PanelBehaviour* panel = _panel.get()) {
        panel->Activate();
    }
}

void LauncherUIPanel::Deactivate() {
    if (PanelBehaviour* panel = _panel.get()) {
        panel->Deactivate();
    }
}

bool LauncherUIPanel::IsActive() const {
    PanelBehaviour* panel = _panel.get();
    return panel && panel->IsActive();
}

void LauncherUIPanel::ToTop() {
    if (PanelBehaviour* panel = _panel.get()) {
        panel->ToTop();
    }
}

} // namespace Zor
