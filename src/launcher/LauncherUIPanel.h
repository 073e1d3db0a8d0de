#pragma once
// The launcher's panel interface over a panel of the UI: the children are found by their path under
// the panel's object (a Text for SetText, a Slider for SetSliderValue, a Button whose onClick runs
// the handler for BindClick, the child's own active state for SetChildActive); Activate and
// Deactivate open and close the panel with its animation, ToTop raises it above the other panels of
// its layer. It needs no script state.
//
// A path without the widget it names changes nothing (BindClick logs it at error level). The panel
// is held weakly: once its object is gone every call is ignored and IsActive is false, so a box
// waiting on it ends.
#include "engine/core/Object.h"
#include "launcher/LauncherUi.h"
#include "ui/PanelBehaviour.h"

#include <functional>
#include <string>

namespace Zor {

class LauncherUIPanel : public LauncherPanel {
public:
    explicit LauncherUIPanel(PanelBehaviour* panel) : _panel(panel) {}

    void SetName(const std::string& name) override;
    void SetText(const std::string& path, const std::string& text) override;
    void SetSliderValue(const std::string& path, float value) override;
    void SetChildActive(const std::string& path, bool active) override;
    void BindClick(const std::string& path, std::function<void()> handler) override;
    void Activate() override;
    void Deactivate() override;
    bool IsActive() const override;
    void ToTop() override;

    PanelBehaviour* panel() const { return _panel.get(); }

private:
    engine::Ref<PanelBehaviour> _panel;
};

} // namespace Zor
