#include "ui/buttons/UIEventUtil.h"

#include "core/util/Utility.h"

#include <utility>

namespace Zor {

UIEventUtil::UIEventUtil() : _deleteList(kDeleteListCapacity) {}

template <typename Cb, typename E>
void UIEventUtil::Bind(Bindings<Cb>& map, engine::Object* control, E& event, Cb action) {
    event.RemoveAllListeners();
    auto it = map.entries_.find(control->Life().get());
    if (it != map.entries_.end()) {
        // A full ring warns and drops the action; the control's listener was its last holder.
        _deleteList.PushBack(it->second.action.Erased());
        map.entries_.erase(it);
    }
    if (!action) {
        return;
    }
    event.AddListener(
        this, [action](auto&&... args) { action(args...); }, &map);
    map.entries_.emplace(control->Life().get(),
                         typename Bindings<Cb>::Entry{control->Life(), std::move(action)});
}

void UIEventUtil::OnButtonClick(engine::Button* btn, Callbacks::Action action) {
    if (btn) {
        Bind(_buttonClickCallbacks, btn, btn->onClick(), std::move(action));
    }
}
void UIEventUtil::OnToggleValueChanged(engine::Toggle* toggle, Callbacks::Action_bool action) {
    if (toggle) {
        Bind(_toggleValueChangedCallbacks, toggle, toggle->onValueChanged(), std::move(action));
    }
}
void UIEventUtil::OnSliderValueChanged(engine::Slider* slider, Callbacks::Action_float action) {
    if (slider) {
        Bind(_sliderValueChangedCallbacks, slider, slider->onValueChanged(), std::move(action));
    }
}
void UIEventUtil::OnScrollRectValueChanged(engine::ScrollRect* scrollRect, Callbacks::Action_Vector2 action) {
    if (scrollRect) {
        Bind(_scrollRectValueChangedCallbacks, scrollRect, scrollRect->onValueChanged(), std::move(action));
    }
}
void UIEventUtil::OnScrollbarValueChanged(engine::Scrollbar* scrollbar, Callbacks::Action_float action) {
    if (scrollbar) {
        Bind(_scrollBarValueChangedCallbacks, scrollbar, scrollbar->onValueChanged(), std::move(action));
    }
}
void UIEventUtil::OnInputFieldValueChanged(engine::InputField* inputField, Callbacks::Action_string action) {
    if (inputField) {
        Bind(_inputFieldValueChangedCallbacks, inputField, inputField->onValueChanged(), std::move(action));
    }
}
void UIEventUtil::OnInputFieldEndEditChanged(engine::InputField* inputField,
                                             Callbacks::Action_string action) {
    if (inputField) {
        Bind(_inputFieldEndEditCallbacks, inputField, inputField->onEndEdit(), std::move(action));
    }
}
void UIEventUtil::OnDropdownValueChanged(engine::Dropdown* dropdown, Callbacks::Action_int action) {
    if (dropdown) {
        Bind(_dropdownValueChangedCallbacks, dropdown, dropdown->onValueChanged(), std::move(action));
    }
}
void UIEventUtil::OnCustomButtonClick(UICustomButton* button, Callbacks::Action action) {
    if (button) {
        Bind(_customButtonClickCallbacks, button, button->onClick(), std::move(action));
    }
}
void UIEventUtil::OnCustomButtonPulse(UICustomButton* button, Callbacks::Action action) {
    if (button) {
        Bind(_customButtonPulseCallbacks, button, button->onPulse(), std::move(action));
    }
}
void UIEventUtil::OnCustomButtonLongPress(UICustomButton* button, Callbacks::Action action) {
    if (button) {
        Bind(_customButtonLongPressCallbacks, button, button->onLongPress(), std::move(action));
    }
}
void UIEventUtil::OnCustomButtonPressDown(UICustomButton* button, Callbacks::Action action) {
    if (button) {
        Bind(_customButtonPressDownCallbacks, button, button->onPressDown(), std::move(action));
    }
}
void UIEventUtil::OnCustomButtonPressUp(UICustomButton* button, Callbacks::Action action) {
    if (button) {
        Bind(_customButtonPressUpCallbacks, button, button->onPressUp(), std::move(action));
    }
}

template <typename F> void UIEventUtil::ForEachMap(F&& f) {
    f(_buttonClickCallbacks);
    f(_toggleValueChangedCallbacks);
    f(_sliderValueChangedCallbacks);
    f(_scrollRectValueChangedCallbacks);
    f(_scrollBarValueChangedCallbacks);
    f(_inputFieldValueChangedCallbacks);
    f(_inputFieldEndEditCallbacks);
    f(_dropdownValueChangedCallbacks);
    f(_customButtonClickCallbacks);
    f(_customButtonPulseCallbacks);
    f(_customButtonLongPressCallbacks);
    f(_customButtonPressDownCallbacks);
    f(_customButtonPressUpCallbacks);
}

template <typename Cb> void UIEventUtil::DropDestroyed(Bindings<Cb>& map) {
    for (auto it = map.entries_.begin(); it != map.entries_.end();) {
        if (it->second.control->object) {
            ++it;
            continue;
        }
        Utility::DestoryDelegate(it->second.action.Erased());
        it = map.entries_.erase(it);
    }
}

template <typename Cb> void UIEventUtil::ReleaseAll(Bindings<Cb>& map) {
    for (auto& [life, entry] : map.entries_) {
        Utility::DestoryDelegate(entry.action.Erased());
    }
    map.entries_.clear();
}

void UIEventUtil::ReleaseWaiting() {
    while (_deleteList.Size() > 0) {
        Utility::DestoryDelegate(_deleteList.PopFront());
    }
}

void UIEventUtil::Update() {
    ReleaseWaiting();
    ForEachMap([this](auto& map) { DropDestroyed(map); });
}

void UIEventUtil::OnDestroy() {
    ReleaseWaiting();
    ForEachMap([this](auto& map) { ReleaseAll(map); });
}

} // namespace Zor
