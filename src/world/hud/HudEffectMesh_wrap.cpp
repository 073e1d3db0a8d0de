// Zor.HudEffectMesh for the scripts.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/hud/HudEffectMesh.h"

namespace Zor {

namespace {

using HEM = HudEffectMesh;

std::string GetAssetId(HEM& self) {
    return self.assetId();
}

} // namespace

void Zor_HudEffectMeshWrap::Register(script::Registrar& r) {
    Wrap::Class<HEM, HudLayoutElement>(r, "HudEffectMesh")
        .Eq()
        .ToString()
        .Property<&HEM::width, &HEM::SetWidth>("width")
        .Property<&HEM::height, &HEM::SetHeight>("height")
        .Property<&HEM::effectScale, &HEM::SetEffectScale>("effectScale")
        .Property<&GetAssetId, &HEM::SetAssetId>("assetId");
}

} // namespace Zor
