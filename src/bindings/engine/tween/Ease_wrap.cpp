#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/tween/Ease.h"

namespace Zor {

using engine::Ease;

void Tween_EaseWrap::Register(script::Registrar& r) {
    Wrap::Enum<Ease>(r, "Ease")
        .Member("Unset", Ease::Unset)
        .Member("Linear", Ease::Linear)
        .Member("InSine", Ease::InSine)
        .Member("OutSine", Ease::OutSine)
        .Member("InOutSine", Ease::InOutSine)
        .Member("InQuad", Ease::InQuad)
        .Member("OutQuad", Ease::OutQuad)
        .Member("InOutQuad", Ease::InOutQuad)
        .Member("InCubic", Ease::InCubic)
        .Member("OutCubic", Ease::OutCubic)
        .Member("InOutCubic", Ease::InOutCubic)
        .Member("InQuart", Ease::InQuart)
        .Member("OutQuart", Ease::OutQuart)
        .Member("InOutQuart", Ease::InOutQuart)
        .Member("InExpo", Ease::InExpo)
        .Member("OutExpo", Ease::OutExpo)
        .Member("InOutExpo", Ease::InOutExpo)
        .Member("InBack", Ease::InBack)
        .Member("OutBack", Ease::OutBack)
        .Member("InOutBack", Ease::InOutBack)
        .Member("InBounce", Ease::InBounce)
        .Member("OutBounce", Ease::OutBounce)
        .Member("InOutBounce", Ease::InOutBounce);
}

} // namespace Zor
