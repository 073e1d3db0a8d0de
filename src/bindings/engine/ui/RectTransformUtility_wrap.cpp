#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/RectTransformUtility.h"

namespace Zor {

using namespace engine;
using Wrap::Class;
using Wrap::Results;

namespace {

// Cameras may be nil (overlay canvases): the screen point is then the world point.
Results<bool, Vector2> ScreenPointToLocalPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                          Camera* camera) {
    Vector2 local;
    const bool hit =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local);
    return {{hit, local}};
}

Results<bool, Vector3> ScreenPointToWorldPointInRectangle(RectTransform* rect, const Vector2& screenPoint,
                                                          Camera* camera) {
    Vector3 world;
    const bool hit =
        RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world);
    return {{hit, world}};
}

bool RectangleContainsScreenPoint(RectTransform* rect, const Vector2& screenPoint, Camera* camera) {
    return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}

Vector2 WorldToScreenPoint(Camera* camera, const Vector3& worldPoint) {
    return RectTransformUtility::WorldToScreenPoint(camera, worldPoint);
}

} // namespace

void Engine_RectTransformUtilityWrap::Register(script::Registrar& r) {
    Class<RectTransformUtility>(r, "RectTransformUtility")
        .Method<&ScreenPointToLocalPointInRectangle>("ScreenPointToLocalPointInRectangle")
        .Method<&ScreenPointToWorldPointInRectangle>("ScreenPointToWorldPointInRectangle")
        .Method<&RectangleContainsScreenPoint>("RectangleContainsScreenPoint")
        .Method<&WorldToScreenPoint>("WorldToScreenPoint");
}

} // namespace Zor
