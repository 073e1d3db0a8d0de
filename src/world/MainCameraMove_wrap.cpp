// Zor.MainCameraMove for the scripts: its pan scale.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/MainCameraMove.h"

namespace Zor {

void Zor_MainCameraMoveWrap::Register(script::Registrar& r) {
    Wrap::Class<MainCameraMove, engine::Behaviour>(r, "MainCameraMove")
        .Var<&MainCameraMove::moveScale>("moveScale");
}

} // namespace Zor
