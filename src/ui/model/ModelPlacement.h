#pragma once
// The placement every model view gives its model: a child of `parent` keeping its local values,
// then the local position, scale and Euler angles, active, and `layer` on it and every descendant.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace Zor {

struct ModelPlacement {
    engine::Vector3 position;
    engine::Vector3 scale{1, 1, 1};
    engine::Vector3 angles;
    int layer = 0;
};

// Nothing for a null (or destroy-pending) model.
void PlaceModel(engine::GameObject* model, engine::Transform* parent, const ModelPlacement& placement);

// The Y angle after a drag of `deltaX` pixels to the right: one degree a pixel, to the left.
inline float DraggedYaw(float yaw, float deltaX) {
    return yaw - deltaX;
}

} // namespace Zor
