#include "engine/ui/CanvasGroup.h"

namespace engine {

bool CanvasGroup::IsRaycastLocationValid(const Vector2& /*screenPoint*/,
                                         const Camera* /*eventCamera*/) const {
    return blocksRaycasts;
}

void CanvasGroup::OnEnable() {}
void CanvasGroup::OnDisable() {}
void CanvasGroup::OnDestroy() {}

} // namespace engine
