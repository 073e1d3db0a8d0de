// Zor.DynamicShadowPartner for the scripts: its base transform, light direction and shadow colour.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "fx/world/DynamicShadowPartner.h"

namespace Zor {

void Zor_DynamicShadowPartnerWrap::Register(script::Registrar& r) {
    Wrap::Class<DynamicShadowPartner, engine::Behaviour>(r, "DynamicShadowPartner")
        .Eq()
        .ToString()
        .Var<&DynamicShadowPartner::baseTransform>("baseTransform")
        .Var<&DynamicShadowPartner::lightDirection>("lightDirection")
        .Var<&DynamicShadowPartner::shadowColor>("shadowColor");
}

} // namespace Zor
