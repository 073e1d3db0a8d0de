#pragma once
// An image hit only inside the 2D polygon collider on its object: the screen point is taken to the
// world through the event camera (at depth 0; without a camera the point itself) and must lie in
// the polygon. Touches outside it pass through to what is below; without a collider nothing hits.
#include "engine/ui/Image.h"
#include "engine/world/PolygonCollider2D.h"

namespace Zor {

class NoneRectangleImage final : public engine::Image {
    ZOR_OBJECT(NoneRectangleImage, engine::Image, "Zor.NoneRectangleImage")
public:
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                const engine::Camera* eventCamera) const override;

    mutable engine::Ref<engine::PolygonCollider2D> _polygon;
};

} // namespace Zor
