#include "world/MainCameraScale.h"

#include "engine/core/Input.h"

#include <cmath>

namespace Zor {

using engine::Input;
using engine::TouchPhase;

void MainCameraScale::Update() {
    _presses.Update();
    UpdateTouch();
    UpdateMouse();
}

bool MainCameraScale::Usable(const engine::Touch& touch) const {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled &&
           !_presses.BeganOverUi(touch.fingerId) && !UiPressFilter::PointerOverUi(touch.fingerId);
}

void MainCameraScale::UpdateTouch() {
    if (Input::touchCount() != 2 || !Usable(Input::GetTouch(0)) || !Usable(Input::GetTouch(1))) {
        _scaleBegined = false;
        return;
    }
    const float d = engine::Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    if (!_scaleBegined) {
        _scaleBegined = true;
        _lastTouchDistance = d;
    }
    ScaleCamera(_lastTouchDistance - d);
    _lastTouchDistance = d;
}

void MainCameraScale::UpdateMouse() {
    const float w = Input::mouseScrollDelta().y;
    if (w != 0 && !UiPressFilter::PointerOverUi(-1)) {
        ScaleCamera(w * kWheelStep);
    }
}

void MainCameraScale::ScaleCamera(float delta) {
    MainCameraController* controller = MainCameraController::FindOn(*this, _cameraController);
    if (!controller) {
        return;
    }
    const engine::Vector3& goal = delta > 0 ? _maxFocusDistance : _miniFocusDistance;
    controller->SetFocusDistance(
        engine::Vector3::MoveTowards(controller->GetFocusDistance(), goal, std::abs(delta)));
}

} // namespace Zor
