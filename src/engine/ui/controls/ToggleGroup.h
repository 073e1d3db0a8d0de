#pragma once
// At most one of its toggles on (exactly one without allowSwitchOff).
#include "engine/core/Component.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
    ZOR_OBJECT(ToggleGroup, Behaviour, "UI.ToggleGroup")
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns the others off, in registration order (each raising its event when sendCallback).
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    // The registered toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Every registered toggle off, whatever allowSwitchOff (each raising its event when
    // sendCallback).
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff: exactly one on (the first found on when several, the first
    // registered when none). Runs on enable.
    void EnsureValidState();

    void OnEnable() override;

private:
    // The live registered toggles, in registration order.
    std::vector<Toggle*> Registered() const;

    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
