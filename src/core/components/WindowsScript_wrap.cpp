// Zor.WindowsScript for the scripts (Zor.WindowsScript.OnReqQuitCallback is added by the
// registration tree).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "core/components/WindowsScript.h"

namespace Zor {

void Zor_WindowsScriptWrap::Register(script::Registrar& r) {
    Wrap::Class<WindowsScript, engine::Behaviour>(r, "WindowsScript")
        .Eq()
        .ToString()
        .Var<&WindowsScript::onReqQuitCallback>("onReqQuitCallback")
        .Static<&WindowsScript::IsWantsToQuit, &WindowsScript::SetIsWantsToQuit>("IsWantsToQuit");
}

} // namespace Zor
