#include "world/ScreenPickManager.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"
#include "world/ScreenPickListener.h"
#include "world/UiPressFilter.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Zor {

using engine::Input;
using engine::TouchPhase;

int ScreenPickManager::Compare(const engine::RaycastHit& x, const engine::RaycastHit& y) {
    return x.distance < y.distance ? -1 : (x.distance > y.distance ? 1 : 0);
}

engine::Camera* ScreenPickManager::mainCamera() {
    if (!_mainCamera) {
        _mainCamera = GetComponent<engine::Camera>();
    }
    return _mainCamera.get();
}

void ScreenPickManager::Update() {
    if (Input::touchCount() > 0) {
        UpdateTouch();
    } else {
        UpdateMouse();
    }
}

void ScreenPickManager::UpdateTouch() {
    const engine::Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
    case TouchPhase::Began:
        Begin(touch.position, touch.fingerId);
        lastTouchPoint = touch.position;
        break;
    case TouchPhase::Ended: {
        const float limit = static_cast<float>(allowMaxDis);
        Release(touch.position, (touch.position - lastTouchPoint).sqrMagnitude() <= limit * limit);
        break;
    }
    case TouchPhase::Canceled:
        _clickBegined = false;
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        break;
    }
}

void ScreenPickManager::UpdateMouse() {
    const engine::Vector3 mouse = Input::mousePosition();
    const engine::Vector2 pos{mouse.x, mouse.y};
    if (Input::GetMouseButtonDown(0)) {
        Begin(pos, -1);
    } else if (Input::GetMouseButtonUp(0)) {
        Release(pos, true);
    } else if (Input::GetMouseButton(0)) {
        if (std::abs(Input::GetAxis("Mouse X")) > kMouseAxisLimit ||
            std::abs(Input::GetAxis("Mouse Y")) > kMouseAxisLimit) {
            _clickBegined = false;
        }
    }
}

void ScreenPickManager::Begin(const engine::Vector2& pos, int pointerId) {
    _clickBegined = !UiPressFilter::PointerOverUi(pointerId);
    if (onClickScreenBeginCallback) {
        onClickScreenBeginCallback(pos);
    }
}

void ScreenPickManager::Release(const engine::Vector2& pos, bool pick) {
    const bool mayPick = _clickBegined;
    _clickBegined = false;
    if (onClickScreenCallback) {
        onClickScreenCallback(pos);
    }
    if (onClickScreenEndCallback) {
        onClickScreenEndCallback(pos);
    }
    if (pick && mayPick) {
        DoScreenPick(pos);
    }
}

void ScreenPickManager::DoScreenPick(const engine::Vector2& pos) {
    engine::Camera* camera = mainCamera();
    if (!camera) {
        return;
    }
    const engine::Ray ray = camera->ScreenPointToRay(pos);
    const int count = engine::Physics::RaycastNonAlloc(ray, _allRaycastHit, kPickDistance);
    if (count <= 0) {
        return;
    }
    const std::span<engine::RaycastHit> hits(_allRaycastHit.data(), static_cast<std::size_t>(count));
    std::sort(hits.begin(), hits.end(),
              [](const engine::RaycastHit& x, const engine::RaycastHit& y) { return Compare(x, y) < 0; });
    const engine::RaycastHit nearest = hits.front();
    engine::GameObject* picked = nearest.collider ? nearest.collider->gameObject() : nullptr;
    if (ScreenPickListener* listener = picked ? picked->GetComponent<ScreenPickListener>() : nullptr) {
        listener->OnPick(nearest.point);
    }
}

void ScreenPickManager::OnDestroy() {
    Utility::DestoryDelegate(onClickScreenCallback.Erased());
    Utility::DestoryDelegate(onClickScreenBeginCallback.Erased());
    Utility::DestoryDelegate(onClickScreenEndCallback.Erased());
}

} // namespace Zor
