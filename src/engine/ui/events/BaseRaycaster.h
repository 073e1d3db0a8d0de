#pragma once
// Something that finds what lies under a pointer for the event system. Raycasters register while
// enabled; derived classes that override OnEnable or OnDisable call the base.
#include "engine/core/Component.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

#include <vector>

namespace engine {

class Camera;

class BaseRaycaster : public Behaviour {
    ZOR_OBJECT(BaseRaycaster, Behaviour, "EventSystems.BaseRaycaster")
public:
    // Appends the hits at e.position (in discovery order; the event system sorts).
    virtual void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) = 0;
    virtual const Camera* eventCamera() const = 0;
    // The active, enabled raycasters, in the order they were enabled.
    static std::vector<BaseRaycaster*> All();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
