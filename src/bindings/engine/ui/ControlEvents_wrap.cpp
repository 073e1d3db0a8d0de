#include "bindings/Callbacks.h"
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/ui/EventRef.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

#include <string>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {

// The members of the event class E whose script listeners have the callback type Cb.
template <typename E, typename Cb, typename... Args> struct EventMembers {
    using Ref = EventRef<E>;

    static int AddListener(Ref& self, Cb callback) {
        if (!callback) {
            return 0;
        }
        const ListenerKey key = KeyOf(callback);
        return self.get().AddListener([callback](Args... args) { callback(args...); }, key);
    }
    static void RemoveListener(Ref& self, Cb callback) {
        E& event = self.get();
        if (callback) {
            event.RemoveListener(KeyOf(callback));
        }
    }
    static void RemoveAllListeners(Ref& self) { self.get().RemoveAllListeners(); }
    static void Invoke(Ref& self, Args... args) { self.get().Invoke(args...); }
    static int GetPersistentEventCount(Ref& self) { return self.get().GetPersistentEventCount(); }
    static int RuntimeListenerCount(Ref& self) { return self.get().runtimeListenerCount(); }

    static void Register(script::Registrar& r, const char* name) {
        Class<Ref>(r, name)
            .template Method<&AddListener>("AddListener")
            .template Method<&RemoveListener>("RemoveListener")
            .template Method<&RemoveAllListeners>("RemoveAllListeners")
            .template Method<&Invoke>("Invoke")
            .template Method<&GetPersistentEventCount>("GetPersistentEventCount")
            .template ReadOnly<&RuntimeListenerCount>("runtimeListenerCount")
            .ToString();
    }
};

} // namespace

void Engine_ButtonClickedEventWrap::Register(script::Registrar& r) {
    EventMembers<Button::ButtonClickedEvent, Callbacks::Action>::Register(r, "ButtonClickedEvent");
}

void Engine_ToggleEventWrap::Register(script::Registrar& r) {
    EventMembers<Toggle::ToggleEvent, Callbacks::Action_bool, bool>::Register(r, "ToggleEvent");
}

void Engine_SliderEventWrap::Register(script::Registrar& r) {
    EventMembers<Slider::SliderEvent, Callbacks::Action_float, float>::Register(r, "SliderEvent");
}

void Engine_ScrollEventWrap::Register(script::Registrar& r) {
    EventMembers<Scrollbar::ScrollEvent, Callbacks::Action_float, float>::Register(r, "ScrollEvent");
}

void Engine_ScrollRectEventWrap::Register(script::Registrar& r) {
    EventMembers<ScrollRect::ScrollRectEvent, Callbacks::Action_Vector2, Vector2>::Register(
        r, "ScrollRectEvent");
}

void Engine_OnChangeEventWrap::Register(script::Registrar& r) {
    EventMembers<InputField::OnChangeEvent, Callbacks::Action_string, std::string>::Register(r,
                                                                                             "OnChangeEvent");
}

void Engine_SubmitEventWrap::Register(script::Registrar& r) {
    EventMembers<InputField::SubmitEvent, Callbacks::Action_string, std::string>::Register(r, "SubmitEvent");
}

void Engine_DropdownEventWrap::Register(script::Registrar& r) {
    EventMembers<Dropdown::DropdownEvent, Callbacks::Action_int, int>::Register(r, "DropdownEvent");
}

} // namespace Zor
