#pragma once
// The placement every model view gives its model: a child of `parent` keeping its local values,
// then the local position, scale and Euler angles, active, and `layer` on it and every descendant.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Zor {

struct ModelPlacement {
    engine::Vector3 position;
    engine::Vector3 scale{1, 1, 1};
    engine::Vector3 angles;
    int layer = 0;
};

// Nothing for a null (or destroy-pending) model.
void PlaceModel(engine::GameObject* model, engine::Transform* parent, const ModelPlacement& placement);

// A family's shared root: `root` while it lives, else a new object of that name at `position`
// that stays across scene loads.
engine::Transform* SharedModelRoot(engine::Ref<engine::Transform>& root, const std::string& name,
                                   const engine::Vector3& position);

// One view's root under the shared root, at `position`, on the models' layer.
engine::Transform* MakeModelRoot(const std::string& name, engine::Transform* sharedRoot,
                                 const engine::Vector3& position);

// The Y angle after a drag of `deltaX` pixels to the right: one degree a pixel, to the left.
inline float DraggedYaw(float yaw, float deltaX) {
    return yaw - deltaX;
}

} // namespace Zor
