// Zor.HudImageMesh for the scripts.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/hud/HudImageMesh.h"

namespace Zor {

namespace {

using HIM = HudImageMesh;

void DoGenerateMesh(HIM& self) {
    self.DoGenerateMesh();
}
std::string GetSpriteName(HIM& self) {
    return self.spriteName();
}

} // namespace

void Zor_HudImageMeshWrap::Register(script::Registrar& r) {
    Wrap::Class<HIM, HudMeshBase>(r, "HudImageMesh")
        .Method<&DoGenerateMesh>("DoGenerateMesh")
        .Eq()
        .ToString()
        .Property<&GetSpriteName, &HIM::SetSpriteName>("spriteName")
        .Property<&HIM::height, &HIM::SetHeight>("height")
        .Property<&HIM::percent, &HIM::SetPercent>("percent");
}

} // namespace Zor
