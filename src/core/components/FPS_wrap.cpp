// Zor.FPS for the scripts: a component they add and remove; no members of its own.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "core/components/FPS.h"

namespace Zor {

void Zor_FPSWrap::Register(script::Registrar& r) {
    Wrap::Class<FPS, engine::Behaviour>(r, "FPS").Eq().ToString();
}

} // namespace Zor
