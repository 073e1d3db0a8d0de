// Zor.ScreenPickListener for the scripts (Zor.OnPickCallback is made by the registration tree).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/ScreenPickListener.h"

namespace Zor {

void Zor_ScreenPickListenerWrap::Register(script::Registrar& r) {
    using SPL = ScreenPickListener;
    Wrap::Class<SPL, engine::Behaviour>(r, "ScreenPickListener")
        .Method<&SPL::OnPick>("OnPick")
        .Eq()
        .ToString()
        .Var<&SPL::onPickCallback>("onPickCallback");
}

} // namespace Zor
