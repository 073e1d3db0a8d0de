#include "world/MainCameraMove.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "world/UiPressFilter.h"

namespace Zor {

using engine::Input;
using engine::TouchPhase;

void MainCameraMove::Update() {
    if (Input::touchCount() > 0) {
        UpdateTouch();
    } else {
        UpdateMouse();
    }
}

void MainCameraMove::UpdateTouch() {
    if (Input::touchCount() != 1) {
        _moveBegined = false;
        return;
    }
    const engine::Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
    case TouchPhase::Began:
        BeginMove(touch.position, touch.fingerId);
        break;
    case TouchPhase::Moved:
        if (_moveBegined) {
            MoveCamera(touch.position);
        }
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        _moveBegined = false;
        break;
    case TouchPhase::Stationary:
        break;
    }
}

void MainCameraMove::UpdateMouse() {
    const engine::Vector3 mouse = Input::mousePosition();
    const engine::Vector2 p{mouse.x, mouse.y};
    if (Input::GetMouseButtonDown(0)) {
        BeginMove(p, -1);
    } else if (Input::GetMouseButton(0) && _moveBegined) {
        MoveCamera(p);
    }
    if (Input::GetMouseButtonUp(0)) {
        _moveBegined = false;
    }
}

void MainCameraMove::BeginMove(const engine::Vector2& p, int pointerId) {
    MainCameraController* controller = MainCameraController::FindOn(*this, _cameraController);
    _moveBegined = controller && !UiPressFilter::PointerOverUi(pointerId);
    if (_moveBegined) {
        _startScreenPos = p;
        _startFocusPos = controller->GetFocusPoint();
    }
}

void MainCameraMove::MoveCamera(const engine::Vector2& p) {
    MainCameraController* controller = MainCameraController::FindOn(*this, _cameraController);
    engine::Camera* camera = controller ? controller->mainCamera() : nullptr;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    if (!camera || width <= 0 || height <= 0) {
        return;
    }
    const engine::Vector2 d = p - _startScreenPos;
    const float m = controller->GetFocusDistance().magnitude();
    const engine::Transform* eye = camera->transform();
    engine::Vector3 mapUp = eye->forward();
    mapUp.y = 0;
    if (mapUp.normalized().sqrMagnitude() == 0) {
        mapUp = eye->up();
        mapUp.y = 0;
    }
    mapUp.Normalize();
    const engine::Vector3 right = eye->right();
    const engine::Vector3 focus = _startFocusPos -
                                  right * (d.x / static_cast<float>(width)) * m * moveScale.x -
                                  mapUp * (d.y / static_cast<float>(height)) * m * moveScale.y;
    controller->SetFocusPoint(focus, true);
}

} // namespace Zor
