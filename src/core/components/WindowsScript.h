#pragma once
// The desktop quit question: WantsToQuit() lets the application quit when IsWantsToQuit is
// set; otherwise it asks the scripts through onReqQuitCallback first (they typically ask the
// player and set IsWantsToQuit before quitting again).
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"

namespace Zor {

class WindowsScript : public engine::Behaviour {
    ZOR_OBJECT(WindowsScript, engine::Behaviour, "Zor.WindowsScript")
public:
    using OnReqQuitCallback = Callbacks::WindowsScript_OnReqQuitCallback;

    static bool IsWantsToQuit();
    static void SetIsWantsToQuit(bool value);

    bool WantsToQuit();
    void OnDestroy() override;

    OnReqQuitCallback onReqQuitCallback;

private:
    static bool& m_IsWantsToQuit();
};

} // namespace Zor
