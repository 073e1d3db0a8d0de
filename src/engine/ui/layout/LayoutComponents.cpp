#include "engine/core/SerializedFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterLayoutComponents(UiModuleParts& /*module*/) {
    SerializedFields::Declare<RectTransform>([](auto& f) {
        f.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
            .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
            .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
            .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    });
    SerializedFields::Declare<Canvas>([](auto& f) {
        f.Field("renderMode", &Canvas::renderMode)
            .Property("sortingLayerID", &Canvas::sortingLayerID, &Canvas::SetSortingLayerID)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting)
            .Property("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
            .Field("scaleFactor", &Canvas::scaleFactor)
            .Field("additionalShaderChannels", &Canvas::additionalShaderChannels);
    });
    SerializedFields::Declare<CanvasGroup>([](auto& f) {
        f.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    });
}

} // namespace engine
