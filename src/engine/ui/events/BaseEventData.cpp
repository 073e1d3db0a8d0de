#include "engine/ui/events/BaseEventData.h"

#include "engine/ui/events/EventSystem.h"

namespace engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

EventSystem* BaseEventData::eventSystem() const {
    return eventSystem_.get();
}

GameObject* BaseEventData::selectedObject() const {
    EventSystem* es = eventSystem_.get();
    return es ? es->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* go) {
    if (EventSystem* es = eventSystem_.get()) {
        es->SetSelectedGameObject(go, this);
    }
}

} // namespace engine
