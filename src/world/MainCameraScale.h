#pragma once
// Zooms the map camera: a two-finger pinch or the mouse wheel moves the controller's target offset
// towards `_maxFocusDistance` (fingers closing, wheel back) or `_miniFocusDistance`, by the change
// of the fingers' distance in pixels or 5 per wheel step, never past the goal; the easing then
// carries the camera. Touches that began over the UI or are over it end the pinch; the wheel is
// ignored while the pointer is over the UI. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/math/Vector3.h"
#include "world/MainCameraController.h"
#include "world/UiPressFilter.h"

namespace Zor {

class MainCameraScale : public engine::Behaviour {
    ZOR_OBJECT(MainCameraScale, engine::Behaviour, "Zor.MainCameraScale")
public:
    static constexpr float kWheelStep = -5;

    void Update() override;
    // Moves the target offset by |delta| towards the far goal when delta > 0, else the near one.
    void ScaleCamera(float delta);

    engine::Ref<MainCameraController> _cameraController;
    engine::Vector3 _miniFocusDistance{1, 1, 1};
    engine::Vector3 _maxFocusDistance{1, 1, 1};
    bool _scaleBegined = false;
    float _lastTouchDistance = 0; // pixels

private:
    void UpdateTouch();
    void UpdateMouse();
    bool Usable(const engine::Touch& touch) const;

    UiPressFilter _presses;
};

} // namespace Zor
