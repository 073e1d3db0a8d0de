#include "engine/ui/controls/ToggleGroup.h"

#include "engine/core/Log.h"
#include "engine/ui/controls/Toggle.h"

#include <algorithm>

namespace engine {

std::vector<Toggle*> ToggleGroup::Registered() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& ref : toggles_) {
        if (Toggle* t = ref.get(); t && !t->destroyPending()) {
            out.push_back(t);
        }
    }
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (t &&
        std::none_of(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return r.get() == t; })) {
        toggles_.emplace_back(t);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    const std::vector<Toggle*> registered = Registered();
    if (std::find(registered.begin(), registered.end(), t) == registered.end()) {
        Log::Error("ToggleGroup: {0} is not in the group {1}", t ? t->ToString() : "null", ToString());
        return;
    }
    std::vector<Ref<Toggle>> others;
    for (Toggle* other : registered) {
        if (other != t) {
            others.emplace_back(other);
        }
    }
    for (const Ref<Toggle>& ref : others) {
        if (Toggle* other = ref.get()) {
            if (sendCallback) {
                other->SetIsOn(false);
            } else {
                other->SetIsOnWithoutNotify(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Registered()) {
        if (t->isOn()) {
            out.push_back(t);
        }
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : Registered()) {
        if (t->isOn()) {
            return t;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> all(toggles_);
    for (const Ref<Toggle>& ref : all) {
        if (Toggle* t = ref.get()) {
            if (sendCallback) {
                t->SetIsOn(false);
            } else {
                t->SetIsOnWithoutNotify(false);
            }
        }
    }
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff) {
        return;
    }
    const std::vector<Toggle*> registered = Registered();
    if (registered.empty()) {
        return;
    }
    Ref<Toggle> first(GetFirstActiveToggle());
    if (!first) {
        registered.front()->SetIsOn(true);
        return;
    }
    if (ActiveToggles().size() > 1) {
        NotifyToggleOn(first.get());
    }
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

} // namespace engine
