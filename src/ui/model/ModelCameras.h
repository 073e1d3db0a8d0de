#pragma once
// The private cameras of the model views: a child of the model root keeping local values (so it
// sits at the root's origin looking along its forward axis), seeing only the layer "UIModel", far
// plane 100, orthographic size 1, HDR, MSAA and occlusion culling off.
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

namespace Zor {

inline constexpr const char* kModelLayerName = "UIModel";

struct ModelCameraSettings {
    float fieldOfView = 25.0f;
    bool orthographic = false;
    engine::CameraClearFlags clearFlags = engine::CameraClearFlags::SolidColor;
    engine::Color background{0, 0, 0, 1};
};

engine::Camera* MakeModelCamera(const char* name, engine::Transform* modelRoot,
                                const ModelCameraSettings& settings);

} // namespace Zor
