#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

bool Toggle::InActiveGroup() const {
    ToggleGroup* g = group_.get();
    return g && g->isActiveAndEnabled() && isActiveAndEnabled();
}

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) {
        return;
    }
    ToggleGroup* g = group_.get();
    if (!on && InActiveGroup() && !g->allowSwitchOff) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) {
            othersOn = othersOn || t != this;
        }
        if (!othersOn) {
            return; // the group keeps one on
        }
    }
    auto life = Life();
    isOn_ = on;
    if (on && InActiveGroup()) {
        g->NotifyToggleOn(this);
        if (!life->object) {
            return;
        }
    }
    PlayEffect();
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    PlayEffect();
}

ToggleGroup* Toggle::group() const {
    return group_.get();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get(); old && old != g) {
        old->UnregisterToggle(this);
    }
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_ && g->isActiveAndEnabled()) {
            g->NotifyToggleOn(this);
        }
    }
}

Graphic* Toggle::graphic() const {
    return graphic_.get();
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect();
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic_.get()) {
        Color c = g->rendererColor();
        c.a = isOn_ ? 1.0f : 0.0f;
        g->SetRendererColor(c);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) {
        return;
    }
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData& /*e*/) {
    InternalToggle();
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_ && g->isActiveAndEnabled()) {
            g->NotifyToggleOn(this);
        }
    }
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) {
        g->UnregisterToggle(this);
    }
    Selectable::OnDisable();
}

} // namespace engine
