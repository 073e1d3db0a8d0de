#pragma once
// A listener stored with a control (in templates, copied with them): a method called by name on a
// component (ReceiveMessage) or on a scene object (SendMessage, no receiver required).
//
// The value passed: the stored argument for Int, Float, String and Bool; nothing for Void; for
// EventDefined the event's first argument when it is a bool, int, float or std::string (else
// nothing). A dead target, or a disabled call, is skipped.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {

struct PersistentCall {
    enum class Mode { EventDefined = 0, Void = 1, Int = 2, Float = 3, String = 4, Bool = 5 };

    Ref<Object> target;
    std::string method;
    Mode mode = Mode::EventDefined;
    MessageValue argument;
    bool enabled = true;
};

} // namespace engine
