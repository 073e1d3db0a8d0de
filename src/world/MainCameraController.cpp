#include "world/MainCameraController.h"

#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/LayerMask.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Zor {

namespace {

bool SameBits(const engine::Vector2& a, const engine::Vector2& b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

std::uint32_t LayerBit(int layer) {
    return std::uint32_t{1} << static_cast<unsigned>(layer);
}

} // namespace

MainCameraController* MainCameraController::FindOn(const engine::Component& input,
                                                   engine::Ref<MainCameraController>& cache) {
    if (!cache) {
        cache = input.GetComponent<MainCameraController>();
    }
    return cache.get();
}

engine::Camera* MainCameraController::mainCamera() {
    if (!_camera) {
        _camera = GetComponent<engine::Camera>();
    }
    return _camera.get();
}

void MainCameraController::SetFocusPoint(const engine::Vector3& point, bool roughSet) {
    _focusPoint = GetvalidRangeFocusPos(point);
    if (roughSet) {
        _curFocusPoint = _focusPoint;
    }
    if (onCameraPositionChangeCallback) {
        onCameraPositionChangeCallback(_focusPoint);
    }
}

void MainCameraController::SetFocusDistance(const engine::Vector3& dis, bool roughSet) {
    _focusDistance = dis;
    if (roughSet) {
        _curFocusDistance = _focusDistance;
    }
    if (onCameraScaleChangeCallback) {
        onCameraScaleChangeCallback(_focusDistance);
    }
}

engine::Vector3 MainCameraController::GetvalidRangeFocusPos(const engine::Vector3& originPos) {
    if (_ellipseMoveMode) {
        return InEllipse(originPos);
    }
    engine::Vector3 p = originPos;
    p.x = std::min(std::max(p.x, _moveRangeParam1.x), _moveRangeParam1.y);
    p.z = std::min(std::max(p.z, _moveRangeParam2.x), _moveRangeParam2.y);
    return p;
}

// A point outside moves along the line from the centre onto the ellipse: with
// q = (dx / a)^2 + (dz / b)^2 > 1 it becomes centre + (dx, dz) / sqrt(q), which is the same as
// scaling by a * b / sqrt(b^2 dx^2 + a^2 dz^2) but stays finite for any finite point (a q that
// overflows gives the centre, never NaN).
engine::Vector3 MainCameraController::InEllipse(const engine::Vector3& p) {
    const float a = _moveRangeParam2.x, b = _moveRangeParam2.y;
    const bool usable = std::isfinite(a) && std::isfinite(b) && a > 0 && b > 0 &&
                        std::isfinite(_moveRangeParam1.x) && std::isfinite(_moveRangeParam1.y);
    if (!usable) {
        if (!_refusedSemiAxes || !SameBits(*_refusedSemiAxes, _moveRangeParam2)) {
            _refusedSemiAxes = _moveRangeParam2;
            engine::Log::Error(
                "MainCameraController:Ellipse bound needs finite positive semi-axes!!centre = {0}, "
                "semi-axes = {1}",
                _moveRangeParam1, _moveRangeParam2);
        }
        return p;
    }
    const float dx = p.x - _moveRangeParam1.x, dz = p.z - _moveRangeParam1.y;
    const float q = (dx / a) * (dx / a) + (dz / b) * (dz / b);
    if (!(q > 1)) {
        return p;
    }
    const float s = 1 / std::sqrt(q);
    return {_moveRangeParam1.x + s * dx, p.y, _moveRangeParam1.y + s * dz};
}

void MainCameraController::EnableCamera(bool enabled) {
    _cameraEnabled = enabled;
    ApplyCullingMask();
}

void MainCameraController::SetCameraCullingMask(int mask) {
    _cameraCullingMask = mask;
    ApplyCullingMask();
}

void MainCameraController::AddRenderLayer(const std::string& layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        return;
    }
    _cameraCullingMask = static_cast<int>(static_cast<std::uint32_t>(_cameraCullingMask) | LayerBit(layer));
    ApplyCullingMask();
}

void MainCameraController::RemoveRenderLayer(const std::string& layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        return;
    }
    _cameraCullingMask = static_cast<int>(static_cast<std::uint32_t>(_cameraCullingMask) & ~LayerBit(layer));
    ApplyCullingMask();
}

bool MainCameraController::HasRenderLayer(const std::string& layerName) const {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    return layer >= 0 && (static_cast<std::uint32_t>(_cameraCullingMask) & LayerBit(layer)) != 0;
}

void MainCameraController::ApplyCullingMask() {
    if (engine::Camera* camera = mainCamera()) {
        camera->cullingMask = _cameraEnabled ? static_cast<std::uint32_t>(_cameraCullingMask) : 0u;
    }
}

float MainCameraController::GetFieldOfView() {
    engine::Camera* camera = mainCamera();
    return camera ? camera->fieldOfView : 0.0f;
}

void MainCameraController::SetFieldOfView(float fieldOfView) {
    if (engine::Camera* camera = mainCamera()) {
        camera->fieldOfView = fieldOfView;
    }
}

void MainCameraController::Awake() {
    ApplyCullingMask();
}

void MainCameraController::LateUpdate() {
    if (_freeControl) {
        return;
    }
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * _moveSpeed);
    _curFocusDistance = engine::Vector3::Lerp(_curFocusDistance, _focusDistance, t);
    _curFocusPoint = engine::Vector3::Lerp(_curFocusPoint, _focusPoint, t);
    if (engine::Camera* camera = mainCamera()) {
        engine::Transform* eye = camera->transform();
        eye->SetPosition(_curFocusPoint + _curFocusDistance);
        eye->LookAt(_curFocusPoint, engine::Vector3::up);
    }
}

void MainCameraController::OnDestroy() {
    Utility::DestoryDelegate(onCameraScaleChangeCallback.Erased());
    Utility::DestoryDelegate(onCameraPositionChangeCallback.Erased());
}

} // namespace Zor
