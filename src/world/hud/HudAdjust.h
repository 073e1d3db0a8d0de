#pragma once
// The billboard of a HUD root: late in every frame, while a main camera exists, the adjust node
// faces the way the camera looks and (with `_autoScale`) is scaled so that one of its local units is
// one pixel of a screen 720 pixels high at the object's depth, whatever the parent scale. A world
// scale near zero counts as 0.001 in magnitude, keeping its sign, so a mirrored HUD stays mirrored.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Zor {

class HudAdjust : public engine::Behaviour {
    ZOR_OBJECT(HudAdjust, engine::Behaviour, "Zor.HudAdjust")
public:
    void LateUpdate() override;

    engine::Ref<engine::Transform> _adjustNodeTrans;
    bool _autoScale = true;
    engine::Vector3 _baseScale{0.001f, 0.001f, 0.001f};
    float _lastFieldOfView = 0.0f;
};

} // namespace Zor
