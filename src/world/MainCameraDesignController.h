#pragma once
// Sets the map camera's offset from a pitch, a yaw (degrees) and a distance: the offset is
// (0, 0, -distance) turned by (pitch, yaw, 0), so the defaults (45, 0) and 10 put the camera
// 45 degrees above the focus point, looking along +z: (0, 7.0710678, -7.0710678). The values in
// force when the component starts are applied once; each change applies at once. Not visible to
// scripts. Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "world/MainCameraController.h"

namespace Zor {

class MainCameraDesignController : public engine::Behaviour {
    ZOR_OBJECT(MainCameraDesignController, engine::Behaviour, "Zor.MainCameraDesignController")
public:
    const engine::Vector2& cameraRotate() const { return _cameraRotate; }
    void SetCameraRotate(const engine::Vector2& pitchYaw);
    float cameraDistance() const { return _cameraDistance; }
    void SetCameraDistance(float distance);

    // The offset of a pitch and yaw (degrees) and a distance.
    static engine::Vector3 Offset(const engine::Vector2& pitchYaw, float distance);

    // Takes the controller on this object.
    void Awake() override;
    void Start() override;

    engine::Vector2 _cameraRotate{45, 0}; // pitch, yaw
    float _cameraDistance = 10;
    engine::Ref<MainCameraController> _cameraController;

private:
    void Apply();
};

} // namespace Zor
