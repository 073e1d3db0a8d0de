#pragma once
// Binds exactly one action per control and kind of event. Binding removes every runtime listener
// of the control's event (the stored ones stay), puts the action bound before through this
// registry into the release ring, then adds the new action (none for null). Every frame the ring
// is emptied and each action in it released (Utility.DestoryDelegate), so an action replaced inside
// its own call stays usable until then.
//
// Entries hold the control's life record: an entry whose control is gone is dropped (its action
// released) at the next frame or binding. Destroying the registry releases every action it holds;
// the listeners it added are bound to it and do nothing from then on.
#include "base/RingBuffer.h"
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "script/CallbackBase.h"
#include "ui/buttons/UICustomButton.h"

#include <map>
#include <memory>

namespace Zor {

class UIEventUtil final : public engine::Behaviour {
    ZOR_OBJECT(UIEventUtil, engine::Behaviour, "Zor.UIEventUtil")
public:
    static constexpr int kDeleteListCapacity = 10000;

    // One map: control (by its life record) -> the bound action.
    template <typename Cb> class Bindings {
    public:
        struct Entry {
            std::shared_ptr<engine::detail::ObjectLife> control;
            Cb action;
        };
        const Cb* Find(const engine::Object* control) const;
        int size() const { return static_cast<int>(entries_.size()); }

    private:
        friend class UIEventUtil;
        std::map<const engine::detail::ObjectLife*, Entry> entries_;
    };

    UIEventUtil();

    void OnButtonClick(engine::Button* btn, Callbacks::Action action);
    void OnToggleValueChanged(engine::Toggle* toggle, Callbacks::Action_bool action);
    void OnSliderValueChanged(engine::Slider* slider, Callbacks::Action_float action);
    void OnScrollRectValueChanged(engine::ScrollRect* scrollRect, Callbacks::Action_Vector2 action);
    void OnScrollbarValueChanged(engine::Scrollbar* scrollbar, Callbacks::Action_float action);
    void OnInputFieldValueChanged(engine::InputField* inputField, Callbacks::Action_string action);
    void OnInputFieldEndEditChanged(engine::InputField* inputField, Callbacks::Action_string action);
    void OnDropdownValueChanged(engine::Dropdown* dropdown, Callbacks::Action_int action);
    void OnCustomButtonClick(UICustomButton* button, Callbacks::Action action);
    void OnCustomButtonPulse(UICustomButton* button, Callbacks::Action action);
    void OnCustomButtonLongPress(UICustomButton* button, Callbacks::Action action);
    void OnCustomButtonPressDown(UICustomButton* button, Callbacks::Action action);
    void OnCustomButtonPressUp(UICustomButton* button, Callbacks::Action action);

    // Releases every action waiting in the ring; drops the entries of destroyed controls.
    void Update() override;
    void OnDestroy() override;

    int pendingReleaseCount() const { return _deleteList.Size(); }
    const Bindings<Callbacks::Action>& buttonClickCallbacks() const { return _buttonClickCallbacks; }
    const Bindings<Callbacks::Action>& customButtonClickCallbacks() const {
        return _customButtonClickCallbacks;
    }

private:
    template <typename Cb, typename E>
    void Bind(Bindings<Cb>& map, engine::Object* control, E& event, Cb action);
    template <typename Cb> void DropDestroyed(Bindings<Cb>& map);
    template <typename Cb> void ReleaseAll(Bindings<Cb>& map);
    template <typename F> void ForEachMap(F&& f);
    void ReleaseWaiting();

    RingBuffer<script::CallbackPtr> _deleteList;
    Bindings<Callbacks::Action> _buttonClickCallbacks;
    Bindings<Callbacks::Action_bool> _toggleValueChangedCallbacks;
    Bindings<Callbacks::Action_float> _sliderValueChangedCallbacks;
    Bindings<Callbacks::Action_Vector2> _scrollRectValueChangedCallbacks;
    Bindings<Callbacks::Action_float> _scrollBarValueChangedCallbacks;
    Bindings<Callbacks::Action_string> _inputFieldValueChangedCallbacks;
    Bindings<Callbacks::Action_string> _inputFieldEndEditCallbacks;
    Bindings<Callbacks::Action_int> _dropdownValueChangedCallbacks;
    Bindings<Callbacks::Action> _customButtonClickCallbacks;
    Bindings<Callbacks::Action> _customButtonPulseCallbacks;
    Bindings<Callbacks::Action> _customButtonLongPressCallbacks;
    Bindings<Callbacks::Action> _customButtonPressDownCallbacks;
    Bindings<Callbacks::Action> _customButtonPressUpCallbacks;
};

template <typename Cb> const Cb* UIEventUtil::Bindings<Cb>::Find(const engine::Object* control) const {
    if (!control) {
        return nullptr;
    }
    auto it = entries_.find(control->Life().get());
    return it == entries_.end() ? nullptr : &it->second.action;
}

} // namespace Zor
