#pragma once
// Conversions between screen points and UI rectangles through a camera. A null camera means an
// overlay canvas: a screen point is the world point (x, y) and the ray runs along +z.
//
// The plane of a rect is its local z = 0 plane (normal: its world forward). A ray parallel to the
// plane, or meeting it behind its origin, gives false and a zero point; a null rect gives false.
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Transform;

class RectTransformUtility {
public:
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The point in rect() (minimum edges inside, maximum edges outside).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                             const Camera* camera);
    // Camera null: (world.x, world.y).
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    // Camera null: from (p, 0) along +z.
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    // rect() of `rect`, its corners snapped to whole screen pixels when `canvas` is pixel perfect
    // (and not world space); else unchanged.
    static Rect PixelAdjustRect(const RectTransform* rect, const Canvas* canvas);
    static Vector2 PixelAdjustPoint(const Vector2& point, const Transform* element, const Canvas* canvas);
};

} // namespace engine
