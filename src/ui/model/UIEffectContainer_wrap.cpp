// Zor.UIEffectContainer for the scripts: the asset id of its effect (the rest comes from
// UIModelRenderer).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/model/UIEffectContainer.h"

namespace Zor {

void Zor_UIEffectContainerWrap::Register(script::Registrar& r) {
    using C = UIEffectContainer;
    Wrap::Class<C, UIModelRenderer>(r, "UIEffectContainer")
        .Eq()
        .ToString()
        .Property<&C::assetId, &C::SetAssetId>("assetId");
}

} // namespace Zor
