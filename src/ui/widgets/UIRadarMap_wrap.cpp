// Zor.UIRadarMap for the scripts: the spoke count and each spoke's value and colour.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/widgets/UIRadarMap.h"

namespace Zor {

void Zor_UIRadarMapWrap::Register(script::Registrar& r) {
    using M = UIRadarMap;
    Wrap::Class<M, engine::MaskableGraphic>(r, "UIRadarMap")
        .Method<&M::GetItemValue>("GetItemValue")
        .Method<&M::SetItemValue>("SetItemValue")
        .Method<&M::GetItemColor>("GetItemColor")
        .Method<&M::SetItemColor>("SetItemColor")
        .Eq()
        .ToString()
        .Property<&M::itemCount, &M::SetItemCount>("itemCount");
}

} // namespace Zor
