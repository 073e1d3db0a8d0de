// Zor.PanelLayerEnum for the scripts: the six layers and MaxUILayerNum, read-only, with IntToEnum.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/PanelLayerEnum.h"

namespace Zor {

void Zor_PanelLayerEnumWrap::Register(script::Registrar& r) {
    Wrap::Enum<PanelLayerEnum> e(r, "PanelLayerEnum");
    for (int i = 0; i <= static_cast<int>(PanelLayerEnum::MaxUILayerNum); ++i) {
        auto layer = static_cast<PanelLayerEnum>(i);
        e.Member(PanelLayerName(layer), layer);
    }
}

} // namespace Zor
