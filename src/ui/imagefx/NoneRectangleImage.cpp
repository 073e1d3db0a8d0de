#include "ui/imagefx/NoneRectangleImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Zor {

bool NoneRectangleImage::IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                                const engine::Camera* eventCamera) const {
    if (!_polygon) {
        _polygon = GetComponent<engine::PolygonCollider2D>();
    }
    if (!_polygon) {
        return false;
    }
    engine::Vector2 point = screenPoint;
    if (eventCamera) {
        const engine::Vector3 world = eventCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        point = {world.x, world.y};
    }
    return _polygon->OverlapPoint(point);
}

} // namespace Zor
