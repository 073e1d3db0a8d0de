#include "engine/core/SerializedFields.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/events/EventRegistries.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace engine {

void RegisterEventComponents(UiModuleParts& module) {
    SerializedFields::Declare<EventSystem>([](auto& f) {
        f.Property("firstSelectedGameObject", &EventSystem::firstSelectedGameObject,
                   &EventSystem::SetFirstSelectedGameObject)
            .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
            .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    });
    SerializedFields::Declare<GraphicRaycaster>(
        [](auto& f) { f.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics); });
    module.attach.push_back([](Engine& engine) {
        engine.AddPhaseHook(FramePhase::EarlyUpdate, [] {
            if (EventSystem* es = EventSystem::current()) {
                es->Process();
            }
        });
    });
    module.shutdown.push_back([] {
        ExecuteEvents::Reset();
        detail::ResetEventSystems();
        detail::ResetRaycasters();
    });
}

} // namespace engine
