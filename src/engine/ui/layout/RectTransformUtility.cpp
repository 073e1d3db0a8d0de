#include "engine/ui/layout/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A ray this close to the plane's direction (the cosine of their angle) runs along it.
constexpr float kParallel = 1e-6f;
} // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero;
    if (!rect) {
        return false;
    }
    const Vector3 normal = rect->forward();
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const float along = Vector3::Dot(ray.direction(), normal);
    if (Mathf::Abs(along) < kParallel) {
        return false;
    }
    const float enter = Vector3::Dot(rect->position() - ray.origin(), normal) / along;
    // Without a camera the screen point is the world point: the line along z meets the plane on
    // either side of z = 0. A camera's ray only looks ahead.
    if (camera && enter < 0.0f) {
        return false;
    }
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
    if (!camera) {
        return Ray({screenPoint.x, screenPoint.y, 0.0f}, Vector3::forward);
    }
    return camera->ScreenPointToRay(screenPoint);
}

Vector2 RectTransformUtility::PixelAdjustPoint(const Vector2& point, const Transform* element,
                                               const Canvas* canvas) {
    if (!element || !canvas || !canvas->pixelPerfect ||
        canvas->effectiveRenderMode() == RenderMode::WorldSpace) {
        return point;
    }
    const Camera* camera = canvas->eventCamera();
    const Vector3 world = element->TransformPoint({point.x, point.y, 0.0f});
    Vector3 snapped;
    if (!camera) {
        snapped = {Mathf::Round(world.x), Mathf::Round(world.y), world.z};
    } else {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        snapped = camera->ScreenToWorldPoint({Mathf::Round(screen.x), Mathf::Round(screen.y), screen.z});
    }
    const Vector3 local = element->InverseTransformPoint(snapped);
    return {local.x, local.y};
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform* rect, const Canvas* canvas) {
    if (!rect) {
        return Rect::zero;
    }
    const Rect r = rect->rect();
    if (!canvas || !canvas->pixelPerfect || canvas->effectiveRenderMode() == RenderMode::WorldSpace ||
        canvas->scaleFactor == 0.0f) {
        return r;
    }
    const Vector2 min = PixelAdjustPoint(r.min(), rect, canvas);
    const Vector2 max = PixelAdjustPoint(r.max(), rect, canvas);
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

} // namespace engine
