#include "world/MainCameraDesignController.h"

#include "engine/math/Quaternion.h"

namespace Zor {

engine::Vector3 MainCameraDesignController::Offset(const engine::Vector2& pitchYaw, float distance) {
    return engine::Quaternion::Euler(pitchYaw.x, pitchYaw.y, 0) * engine::Vector3{0, 0, -distance};
}

void MainCameraDesignController::SetCameraRotate(const engine::Vector2& pitchYaw) {
    _cameraRotate = pitchYaw;
    Apply();
}

void MainCameraDesignController::SetCameraDistance(float distance) {
    _cameraDistance = distance;
    Apply();
}

void MainCameraDesignController::Awake() {
    _cameraController = GetComponent<MainCameraController>();
}

void MainCameraDesignController::Start() {
    Apply();
}

void MainCameraDesignController::Apply() {
    if (_cameraController) {
        _cameraController->SetFocusDistance(Offset(_cameraRotate, _cameraDistance));
    }
}

} // namespace Zor
