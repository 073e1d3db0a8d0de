// Zor.HudTextMesh for the scripts.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/hud/HudTextMesh.h"

namespace Zor {

namespace {

using HTM = HudTextMesh;

void DoGenerateMesh(HTM& self) {
    self.DoGenerateMesh();
}
std::string GetText(HTM& self) {
    return self.text();
}
engine::Color GetOutlineColor(HTM& self) {
    return self.outlineColor();
}

} // namespace

void Zor_HudTextMeshWrap::Register(script::Registrar& r) {
    Wrap::Class<HTM, HudMeshBase>(r, "HudTextMesh")
        .Method<&DoGenerateMesh>("DoGenerateMesh")
        .Eq()
        .ToString()
        .Property<&GetText, &HTM::SetText>("text")
        .Property<&HTM::font, &HTM::SetFont>("font")
        .Property<&HTM::fontSize, &HTM::SetFontSize>("fontSize")
        .Property<&HTM::characterSpace, &HTM::SetCharacterSpace>("characterSpace")
        .Property<&HTM::showOutline, &HTM::SetShowOutline>("showOutline")
        .Property<&GetOutlineColor, &HTM::SetOutlineColor>("outlineColor")
        .Property<&HTM::outlineDistance, &HTM::SetOutlineDistance>("outlineDistance");
}

} // namespace Zor
