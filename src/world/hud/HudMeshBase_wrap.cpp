// Zor.HudMeshBase for the scripts. `renderOrder` reads and takes the order's number
// (HudMeshRenderOrder: PreBackImage -1 ... OverlayImage 5); the enumeration has no table of its own
// in the scripts' namespace.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/hud/HudMeshBase.h"

namespace Zor {

namespace {

using HMB = HudMeshBase;

void UpdateGraphics(HMB& self) {
    self.UpdateGraphics();
}
void DoGenerateMesh(HMB& self) {
    self.DoGenerateMesh();
}
int GetRenderOrder(HMB& self) {
    return static_cast<int>(self.renderOrder());
}
void SetRenderOrder(HMB& self, int order) {
    self.SetRenderOrder(static_cast<HudMeshRenderOrder>(order));
}
engine::Color GetColor(HMB& self) {
    return self.color();
}

} // namespace

void Zor_HudMeshBaseWrap::Register(script::Registrar& r) {
    Wrap::Class<HMB, HudLayoutElement>(r, "HudMeshBase")
        .Method<&HMB::UpdateRendererSortOrder>("UpdateRendererSortOrder")
        .Method<&UpdateGraphics>("UpdateGraphics")
        .Method<&DoGenerateMesh>("DoGenerateMesh")
        .Eq()
        .ToString()
        .ReadOnly<&HMB::meshFilter>("meshFilter")
        .Property<&GetRenderOrder, &SetRenderOrder>("renderOrder")
        .Property<&HMB::renderLv, &HMB::SetRenderLv>("renderLv")
        .Property<&GetColor, &HMB::SetColor>("color")
        .Property<&HMB::enableZ, &HMB::SetEnableZ>("enableZ");
}

} // namespace Zor
