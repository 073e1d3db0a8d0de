// Zor.UISpriteGray for the scripts: three write-only properties.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/imagefx/UISpriteGray.h"

namespace Zor {

void Zor_UISpriteGrayWrap::Register(script::Registrar& r) {
    using G = UISpriteGray;
    Wrap::Class<G, engine::Behaviour>(r, "UISpriteGray")
        .Eq()
        .ToString()
        .WriteOnly<&G::SetIsGray>("isGray")
        .WriteOnly<&G::SetIsApplyChildren>("isApplyChildren")
        .WriteOnly<&G::SetGrayValue>("grayValue");
}

} // namespace Zor
