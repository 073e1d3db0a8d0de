#include "engine/ui/events/PointerEventData.h"

#include "engine/ui/events/BaseRaycaster.h"

namespace engine {

namespace {
const Camera* CameraOf(const RaycastResult& result) {
    auto* raycaster = Cast<BaseRaycaster>(result.module.get());
    return raycaster ? raycaster->eventCamera() : nullptr;
}
} // namespace

PointerEventData::PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

void PointerEventData::SetPointerPress(GameObject* go) {
    if (pointerPress_.get() == go) {
        return;
    }
    lastPress = pointerPress_;
    pointerPress_ = go;
}

const Camera* PointerEventData::enterEventCamera() const {
    return CameraOf(pointerCurrentRaycast);
}

const Camera* PointerEventData::pressEventCamera() const {
    return CameraOf(pointerPressRaycast);
}

} // namespace engine
