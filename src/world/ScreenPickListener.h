#pragma once
// Makes a world object pickable: a pick (ScreenPickManager) whose nearest hit is a collider of
// this object calls OnPick with the hit point. Main thread only.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Zor {

class ScreenPickListener : public engine::Behaviour {
    ZOR_OBJECT(ScreenPickListener, engine::Behaviour, "Zor.ScreenPickListener")
public:
    using OnPickCallback = Callbacks::OnPickCallback;

    // Logs "<object name>:OnPick:<point>", then the callback hears the point.
    void OnPick(const engine::Vector3& point);
    // Releases the callback's script function.
    void OnDestroy() override;

    OnPickCallback onPickCallback;
};

} // namespace Zor
