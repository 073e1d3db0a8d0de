// Zor.MainCameraScale for the scripts: the near and far goals of the zoom.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/MainCameraScale.h"

namespace Zor {

void Zor_MainCameraScaleWrap::Register(script::Registrar& r) {
    Wrap::Class<MainCameraScale, engine::Behaviour>(r, "MainCameraScale")
        .Var<&MainCameraScale::_miniFocusDistance>("miniFocusDistance")
        .Var<&MainCameraScale::_maxFocusDistance>("maxFocusDistance");
}

} // namespace Zor
