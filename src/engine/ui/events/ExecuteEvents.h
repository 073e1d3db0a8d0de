#pragma once
// Dispatch of events to handlers.
//
// Handlers are the Behaviour components of an object that implement the kind's interface
// (EventHandlers.h), are isActiveAndEnabled() and not destroy-pending; an inactive or destroyed
// target handles nothing. The handlers of one object run in component order over a snapshot; an
// exception is logged ("<Class>.<Method>") and the next handler runs. The event data is shared, so
// a handler's writes (button, pointerEnter, Use()) are seen by the handlers after it.
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventHandlers.h"

#include <functional>

namespace engine {

class Component;
class GameObject;

class ExecuteEvents {
public:
    // Every handler of `kind` on `target`, without bubbling. True when it had at least one.
    static bool Execute(GameObject* target, BaseEventData& data, EventKind kind);
    // The first object from `root` up (self first) that has a handler of `kind`: every handler on
    // it runs. Returns that object, or null.
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, EventKind kind);
    // That first object, without dispatching.
    static GameObject* GetEventHandler(GameObject* root, EventKind kind);
    static bool CanHandleEvent(const GameObject* go, EventKind kind);

    // Tests: told of every dispatch (kind, target, handler component) before the handler runs.
    // Ids are > 0.
    static int AddTraceListener(std::function<void(EventKind, GameObject*, Component*)> listener);
    static void RemoveTraceListener(int id);
    // No trace listeners (the UI module's shutdown).
    static void Reset();
};

} // namespace engine
