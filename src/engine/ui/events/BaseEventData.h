#pragma once
// The data every event handler gets: the event system it came from, the selection, and whether a
// handler used it. Not an engine object; scripts hold it through std::shared_ptr.
#include "engine/core/Object.h"

namespace engine {

class EventSystem;
class GameObject;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;

    // Null once the event system is gone.
    EventSystem* eventSystem() const;
    // The event system's current selection (null without one).
    GameObject* selectedObject() const;
    // EventSystem::SetSelectedGameObject(go, this); nothing without an event system.
    void SetSelectedObject(GameObject* go);

    bool used() const { return used_; }
    void Use() { used_ = true; }
    // Not used again.
    void Reset() { used_ = false; }

private:
    Ref<EventSystem> eventSystem_;
    bool used_ = false;
};

} // namespace engine
