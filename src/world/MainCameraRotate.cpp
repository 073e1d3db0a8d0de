#include "world/MainCameraRotate.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Zor {

using engine::Input;
using engine::TouchPhase;

void MainCameraRotate::Update() {
    _presses.Update();
    UpdateTouch();
    UpdateMouse();
}

void MainCameraRotate::UpdateTouch() {
    if (Input::touchCount() != 1) {
        return;
    }
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled ||
        _presses.BeganOverUi(touch.fingerId) || UiPressFilter::PointerOverUi(touch.fingerId)) {
        return;
    }
    RotateCamera(touch.deltaPosition.x, touch.deltaPosition.y);
}

void MainCameraRotate::UpdateMouse() {
    if (Input::GetMouseButtonDown(1)) {
        _touchBegined = !UiPressFilter::PointerOverUi(-1);
    } else if (Input::GetMouseButton(1) && _touchBegined) {
        RotateCamera(Input::GetAxis("Mouse X") * kMouseAxisToPixels,
                     Input::GetAxis("Mouse Y") * kMouseAxisToPixels);
    }
    if (Input::GetMouseButtonUp(1)) {
        _touchBegined = false;
    }
}

void MainCameraRotate::RotateCamera(float sx, float sy) {
    if (std::abs(sx) < 0.01f && std::abs(sy) < 0.01f) {
        return;
    }
    MainCameraController* controller = MainCameraController::FindOn(*this, _cameraController);
    engine::Camera* camera = controller ? controller->mainCamera() : nullptr;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (!camera || width <= 0 || height <= 0) {
        return;
    }
    const engine::Vector3 focus = controller->GetFocusPoint();
    const float m = controller->GetFocusDistance().magnitude();
    engine::Transform* eye = camera->transform();
    eye->RotateAround(focus, engine::Vector3::up, sx / static_cast<float>(width) * 360);
    float pitch = eye->localEulerAngles().x;
    if (pitch > 90) {
        pitch -= 360;
    }
    const float tilt = sy / static_cast<float>(height) * 360;
    if (pitch - tilt > kMinPitch && pitch - tilt < kMaxPitch) {
        eye->RotateAround(focus, eye->right(), -tilt);
    }
    controller->SetFocusDistance((eye->position() - focus).normalized() * m, true);
}

} // namespace Zor
