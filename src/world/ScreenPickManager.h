#pragma once
// Turns taps and left clicks on the world into script notifications: every press raises the begin,
// click and end callbacks with its screen position (a cancelled touch raises none); a release that
// may pick casts the camera's view ray and hands the hit point to the ScreenPickListener of the
// nearest collider, if that object has one (farther hits are not tried).
//
// A press may pick when it began outside the UI and its beginning was seen; a touch may travel at
// most allowMaxDis pixels from where it began, the mouse must not move by more than 1 on either
// mouse axis (10 pixels) in any frame while held after the press frame. Touches are read whenever
// there are any (the first one only), else the mouse. Main thread only.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/world/RaycastHit.h"

#include <array>

namespace Zor {

class ScreenPickManager : public engine::Behaviour {
    ZOR_OBJECT(ScreenPickManager, engine::Behaviour, "Zor.ScreenPickManager")
public:
    using OnClickScreenCallback = Callbacks::ScreenPickManager_OnClickScreenCallback;
    using OnClickScreenBeginCallback = Callbacks::ScreenPickManager_OnClickScreenBeginCallback;
    using OnClickScreenEndCallback = Callbacks::ScreenPickManager_OnClickScreenEndCallback;
    static constexpr int kHitBufferSize = 10;
    static constexpr float kPickDistance = 1000;
    static constexpr float kMouseAxisLimit = 1;

    // The order of two hits by distance: -1 when x is nearer, 1 when farther, 0 when equal.
    static int Compare(const engine::RaycastHit& x, const engine::RaycastHit& y);

    // The camera whose view rays are cast: `_mainCamera`, else the camera on this object (looked up
    // while none is found).
    engine::Camera* mainCamera();
    // Casts the view ray through the screen point (pixels) and picks the nearest hit's listener.
    void DoScreenPick(const engine::Vector2& pos);

    void Update() override;
    // Releases the three callbacks' script functions.
    void OnDestroy() override;

    engine::Ref<engine::Camera> _mainCamera;
    engine::Vector2 lastTouchPoint;
    int allowMaxDis = 100; // pixels
    bool _clickBegined = false;
    OnClickScreenCallback onClickScreenCallback;
    OnClickScreenBeginCallback onClickScreenBeginCallback;
    OnClickScreenEndCallback onClickScreenEndCallback;

private:
    void UpdateTouch();
    void UpdateMouse();
    void Begin(const engine::Vector2& pos, int pointerId);
    // The click and end callbacks, then the pick when `pick` and the press may pick. The press is
    // over: a later release picks only after a press of its own.
    void Release(const engine::Vector2& pos, bool pick);

    std::array<engine::RaycastHit, kHitBufferSize> _allRaycastHit{};
};

} // namespace Zor
