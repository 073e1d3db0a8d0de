// Zor.UIImageBounce for the scripts: the bounce period and two write-only switches.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/imagefx/UIImageBounce.h"

namespace Zor {

void Zor_UIImageBounceWrap::Register(script::Registrar& r) {
    using B = UIImageBounce;
    Wrap::Class<B, engine::Behaviour>(r, "UIImageBounce")
        .Eq()
        .ToString()
        .Var<&B::cycleTime>("cycleTime")
        .WriteOnly<&B::SetIsEnable>("isEnable")
        .WriteOnly<&B::SetIsApplyChildren>("isApplyChildren");
}

} // namespace Zor
