#include "world/hud/HudAdjust.h"

#include "core/config/AppConst.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Zor {

namespace {

// The world scale to divide by: at least 0.001 in magnitude, with the sign it has.
float BoundedScale(float s) {
    constexpr float kMin = 0.001f;
    return std::fabs(s) < kMin ? std::copysign(kMin, s) : s;
}

} // namespace

void HudAdjust::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* node = _adjustNodeTrans.get();
    if (!camera || !node) {
        return;
    }
    if (camera->fieldOfView != _lastFieldOfView) {
        _lastFieldOfView = camera->fieldOfView;
        constexpr float kDegToRad = 3.14159265358979f / 180.0f;
        const float base =
            2.0f * std::tan(_lastFieldOfView * kDegToRad / 2.0f) / AppConst::Get().ReferenceScreenHeight;
        _baseScale = engine::Vector3::one * base;
    }
    engine::Transform* eye = camera->transform();
    const engine::Vector3 forward = eye->forward();
    const float depth = engine::Vector3::Dot(transform()->position() - eye->position(), forward);
    node->SetForward(forward);
    if (_autoScale) {
        const engine::Vector3 world = transform()->lossyScale();
        node->SetLocalScale({depth * _baseScale.x / BoundedScale(world.x),
                             depth * _baseScale.y / BoundedScale(world.y),
                             depth * _baseScale.z / BoundedScale(world.z)});
    }
}

} // namespace Zor
