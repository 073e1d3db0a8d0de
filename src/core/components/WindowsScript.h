#pragma once
// The desktop quit question: WantsToQuit() lets the application quit when IsWantsToQuit is
// set; otherwise it asks the scripts through onReqQuitCallback first (they typically ask the
// player and set IsWantsToQuit before quitting again).
#include "engine/Component.h"
#include "script/Callback.h"

namespace Zor {

namespace detail {
struct OnReqQuitCallbackTag {
    using Signature = void();
    static constexpr const char* kKey = "Zor_WindowsScript_OnReqQuitCallback";
    static constexpr const char* kName = "Zor.WindowsScript.OnReqQuitCallback";
};
} // namespace detail

class WindowsScript : public engine::Behaviour {
    ZOR_OBJECT(WindowsScript, engine::Behaviour, "Zor.WindowsScript")
public:
    using OnReqQuitCallback = script::Callback<detail::OnReqQuitCallbackTag>;

    static bool IsWantsToQuit();
    static void SetIsWantsToQuit(bool value);

    bool WantsToQuit();
    void OnDestroy() override;

    OnReqQuitCallback onReqQuitCallback;

private:
    static bool& m_IsWantsToQuit();
};

} // namespace Zor
