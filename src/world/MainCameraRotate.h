#pragma once
// Orbits the map camera about its focus point: one finger, or the right mouse button, turns it
// about the vertical through the focus point (a drag across the screen width is a full turn) and
// tilts it about its right axis, keeping the pitch strictly between 5 and 85 degrees (a movement
// that would leave that range keeps the pitch, its turn still applies). The offset's length stays.
// Touches that began over the UI, a touch over the UI and a right press that began over it are
// ignored. Main thread only.
#include "engine/core/Component.h"
#include "world/MainCameraController.h"
#include "world/UiPressFilter.h"

namespace Zor {

class MainCameraRotate : public engine::Behaviour {
    ZOR_OBJECT(MainCameraRotate, engine::Behaviour, "Zor.MainCameraRotate")
public:
    static constexpr float kMinPitch = 5;
    static constexpr float kMaxPitch = 85;
    static constexpr float kMouseAxisToPixels = 10;

    void Update() override;
    // Turns by sx and tilts by sy pixels of pointer movement; nothing when both are below 0.01.
    void RotateCamera(float sx, float sy);

    engine::Ref<MainCameraController> _cameraController;
    bool _touchBegined = false; // the right button's orbit has started

private:
    void UpdateTouch();
    void UpdateMouse();

    UiPressFilter _presses;
};

} // namespace Zor
