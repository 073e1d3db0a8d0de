#pragma once
// The world-map camera: a focus point on the map and an offset from it to the camera. Scripts and
// the input components (MainCameraMove, MainCameraRotate, MainCameraScale) set the targets; every
// frame, in LateUpdate (after every Update has moved the targets), the current focus point and
// offset ease towards them and the camera is placed at focus + offset, looking at the focus with
// world up. Every change of the target focus point or offset is reported to the scripts.
//
// The focus point is kept inside a rectangle (x and z ranges) or an ellipse on the ground plane;
// its height is never changed. An ellipse bound applies only while its semi-axes are finite and
// positive (anything else is logged once per value and leaves the point where it is).
//
// The culling mask: while the camera is enabled it draws the layers of `_cameraCullingMask`, else
// nothing; the mask is first applied when the controller awakes. Without `_camera` set the camera
// on the same object is driven. Main thread only.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

#include <optional>
#include <string>

namespace Zor {

class MainCameraController : public engine::Behaviour {
    ZOR_OBJECT(MainCameraController, engine::Behaviour, "Zor.MainCameraController")
public:
    using OnCameraScaleChangeCallback = Callbacks::MainCameraController_OnCameraScaleChangeCallback;
    using OnCameraPositionChangeCallback = Callbacks::MainCameraController_OnCameraPositionChangeCallback;
    static constexpr float kUnbounded = 3.4028235e38f;

    // The controller on the object of an input component, kept in `cache` once found.
    static MainCameraController* FindOn(const engine::Component& input,
                                        engine::Ref<MainCameraController>& cache);

    // The camera driven: `_camera`, else the camera on this object (looked up while none is found).
    engine::Camera* mainCamera();

    // Bounds the point and stores it as the target; with roughSet also as the current focus point
    // (a jump). Then the position callback hears the bounded point.
    void SetFocusPoint(const engine::Vector3& point, bool roughSet = false);
    const engine::Vector3& GetFocusPoint() const { return _focusPoint; }
    // Stores the target offset (never bounded); with roughSet also the current one. Then the scale
    // callback hears it.
    void SetFocusDistance(const engine::Vector3& dis, bool roughSet = false);
    const engine::Vector3& GetFocusDistance() const { return _focusDistance; }
    // The point moved into the bounds, its height kept.
    engine::Vector3 GetvalidRangeFocusPos(const engine::Vector3& originPos);

    void EnableCamera(bool enabled);
    bool IsCameraEnabled() const { return _cameraEnabled; }
    int cameraCullingMask() const { return _cameraCullingMask; }
    void SetCameraCullingMask(int mask);
    // By layer name; a name that is no layer changes nothing and tests false.
    void AddRenderLayer(const std::string& layerName);
    void RemoveRenderLayer(const std::string& layerName);
    bool HasRenderLayer(const std::string& layerName) const;
    // The camera's vertical field of view in degrees (0 without a camera).
    float GetFieldOfView();
    void SetFieldOfView(float fieldOfView);

    void Awake() override;
    void LateUpdate() override;
    // Releases both callbacks' script functions.
    void OnDestroy() override;

    engine::Ref<engine::Camera> _camera;
    bool _cameraEnabled = false;
    int _cameraCullingMask = 0; // bit n: layer n (bit 31 included)
    OnCameraScaleChangeCallback onCameraScaleChangeCallback;
    OnCameraPositionChangeCallback onCameraPositionChangeCallback;
    engine::Vector3 _focusPoint{0, 0, 0};
    engine::Vector3 _curFocusPoint{0, 0, 0};
    engine::Vector3 _focusDistance{1, 1, 1};
    engine::Vector3 _curFocusDistance{0, 0, 0};
    bool _freeControl = false;
    float _moveSpeed = 100;
    bool _ellipseMoveMode = false;
    // Rectangle: minimum and maximum x / z. Ellipse: centre (x, z) / semi-axes along x and z.
    engine::Vector2 _moveRangeParam1{-kUnbounded, kUnbounded};
    engine::Vector2 _moveRangeParam2{-kUnbounded, kUnbounded};

private:
    void ApplyCullingMask();
    engine::Vector3 InEllipse(const engine::Vector3& p);

    std::optional<engine::Vector2> _refusedSemiAxes; // the last semi-axes logged as unusable
};

} // namespace Zor
