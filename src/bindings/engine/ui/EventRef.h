#pragma once
// A control's event as scripts see it: an owned box holding the owner's life record and the way
// to its event member, never a pointer into the component. Every call checks the owner first: a
// destroyed owner raises "attempt to index <member> on a nil value".
//
// Listeners come from scripts as the callback type of the event's arguments (Callbacks.Action,
// Action_bool, Action_int, Action_float, Action_string, Action_Vector2). A listener's key is the
// callback's last entry (its target's identity and method), so RemoveListener(f) with the same
// function removes what AddListener(f) added. The stored listener holds the callback, so the
// script function lives as long as the listener.
#include "bindings/Wrap.h"
#include "engine/core/Object.h"
#include "engine/ui/controls/ListenerKey.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Zor {

template <typename E> struct EventRef {
    std::shared_ptr<engine::detail::ObjectLife> owner;
    E& (*access)(engine::Object*) = nullptr;
    const char* member = "";

    // The event; throws the nil-instance error once the owner is gone.
    E& get() const {
        if (!owner || !owner->object || !access) {
            throw std::runtime_error(std::string("attempt to index ") + member + " on a nil value");
        }
        return access(owner->object);
    }
};

// The box of `event` of the control `C` (an accessor such as &Button::onClick) named `member`.
template <auto Accessor, typename C> auto MakeEventRef(C& control, const char* member) {
    using E = std::remove_reference_t<decltype((control.*Accessor)())>;
    auto ref = std::make_shared<EventRef<E>>();
    ref->owner = control.Life();
    ref->access = [](engine::Object* o) -> E& {
        return (static_cast<C*>(o)->*Accessor)();
    };
    ref->member = member;
    return ref;
}

// The listener key of a script callback: its last entry's target identity and method.
template <typename Cb> engine::ListenerKey KeyOf(const Cb& callback) {
    engine::ListenerKey key;
    if (script::CallbackTarget* target = callback.Target()) {
        key.target = target->Identity();
    }
    key.method = reinterpret_cast<const void*>(callback.MethodOf());
    return key;
}

} // namespace Zor
