#pragma once
// The event system's static tables, emptied by the UI module's shutdown (EventComponents.cpp).
namespace engine::detail {

// Forgets the enabled event systems (EventSystem::current()).
void ResetEventSystems();
// Forgets the enabled raycasters (BaseRaycaster::All()).
void ResetRaycasters();

} // namespace engine::detail
