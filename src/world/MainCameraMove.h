#pragma once
// Pans the map camera: one finger, or the left mouse button, drags the focus point so that the map
// follows the pointer. A drag starts only when its press does not begin over the UI; touches are
// used whenever there are any, else the mouse. Dragging across the whole screen width moves the
// focus by the length of the camera's offset times moveScale.x. Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "world/MainCameraController.h"

namespace Zor {

class MainCameraMove : public engine::Behaviour {
    ZOR_OBJECT(MainCameraMove, engine::Behaviour, "Zor.MainCameraMove")
public:
    void Update() override;
    // Places the focus point for the pointer at screen point p (pixels), from where the drag began.
    // The map's "up" on the screen is the camera's forward flattened onto the ground, or, for a
    // camera looking straight down, its up flattened.
    void MoveCamera(const engine::Vector2& p);

    engine::Ref<MainCameraController> _cameraController;
    engine::Vector2 moveScale{1, 1};
    bool _moveBegined = false;
    engine::Vector2 _startScreenPos;
    engine::Vector3 _startFocusPos;

private:
    void UpdateTouch();
    void UpdateMouse();
    void BeginMove(const engine::Vector2& p, int pointerId);
};

} // namespace Zor
