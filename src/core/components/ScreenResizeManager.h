#pragma once
// Reports screen-size changes: every frame, when the width or the height differs from the last
// size seen, records the new size and calls resizeDelegate once.
#include "engine/core/Component.h"
#include "script/Callback.h"

namespace Zor {

namespace detail {
struct OnScreenResizeDelegateTag {
    using Signature = void();
    static constexpr const char* kKey = "Zor_ScreenResizeManager_OnScreenResizeDelegate";
    static constexpr const char* kName = "Zor.ScreenResizeManager.OnScreenResizeDelegate";
};
} // namespace detail

class ScreenResizeManager : public engine::Behaviour {
    ZOR_OBJECT(ScreenResizeManager, engine::Behaviour, "Zor.ScreenResizeManager")
public:
    using OnScreenResizeDelegate = script::Callback<detail::OnScreenResizeDelegateTag>;

    // The instance set at creation; null before (and after it is destroyed).
    static ScreenResizeManager* Instance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Components add themselves with + and remove themselves with -.
    OnScreenResizeDelegate resizeDelegate;
    int width = 0;
    int height = 0;

private:
    static ScreenResizeManager*& ms_Instance();
};

} // namespace Zor
