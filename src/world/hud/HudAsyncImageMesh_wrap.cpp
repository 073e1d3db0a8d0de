// Zor.HudAsyncImageMesh for the scripts.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/hud/HudAsyncImageMesh.h"

namespace Zor {

namespace {

using HAIM = HudAsyncImageMesh;

void DoGenerateMesh(HAIM& self) {
    self.DoGenerateMesh();
}
std::string GetImageId(HAIM& self) {
    return self.imageId();
}

} // namespace

void Zor_HudAsyncImageMeshWrap::Register(script::Registrar& r) {
    Wrap::Class<HAIM, HudMeshBase>(r, "HudAsyncImageMesh")
        .Method<&DoGenerateMesh>("DoGenerateMesh")
        .Eq()
        .ToString()
        .Property<&GetImageId, &HAIM::SetImageId>("imageId")
        .Property<&HAIM::height, &HAIM::SetHeight>("height")
        .Property<&HAIM::percent, &HAIM::SetPercent>("percent");
}

} // namespace Zor
