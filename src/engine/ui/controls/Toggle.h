#pragma once
// An on/off switch, optionally one of a ToggleGroup.
//
// SetIsOn, when the value changes: store; the group first (NotifyToggleOn turns the others off,
// each raising its own event); the check mark (graphic's rendererColor alpha 1 or 0, at once);
// then this toggle's onValueChanged(isOn). A toggle that is on in a group without switch-off stays
// on when clicked.
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ZOR_OBJECT(Toggle, Selectable, "UI.Toggle")
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    class ToggleEvent : public UIEvent<bool> {
    public:
        ToggleEvent() = default;
        ToggleEvent(UIEvent<bool> e) : UIEvent<bool>(std::move(e)) {} // from its serialised form
    };

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Stores and shows the value; no group rules, no event.
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const;
    // Leaves the old group, joins the new one (null: none).
    void SetGroup(ToggleGroup* g);
    // The check mark.
    Graphic* graphic() const;
    void SetGraphic(Graphic* g);
    ToggleTransition toggleTransition = ToggleTransition::Fade; // applied at once
    ToggleEvent& onValueChanged() { return onValueChanged_; }

    // Left button, active and interactable: flips (group rules apply).
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool InActiveGroup() const;
    // The check mark's alpha from isOn.
    void PlayEffect();
    // Flips, while active, enabled and interactable.
    void InternalToggle();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleEvent onValueChanged_;
};

} // namespace engine
