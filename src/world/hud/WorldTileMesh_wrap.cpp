// Zor.WorldTileMesh for the scripts: tiles are changed through SetTileValue only.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/hud/WorldTileMesh.h"

namespace Zor {

namespace {

using WTM = WorldTileMesh;

engine::Color GetColor(WTM& self) {
    return self.color();
}
float GetTileSize(WTM& self) {
    return self.tileSize();
}

} // namespace

void Zor_WorldTileMeshWrap::Register(script::Registrar& r) {
    Wrap::Class<WTM, engine::Behaviour>(r, "WorldTileMesh")
        .Method<&WTM::Reset>("Reset")
        .Method<&WTM::SetTileValue>("SetTileValue")
        .Eq()
        .ToString()
        .ReadOnly<&WTM::meshFilter>("meshFilter")
        .ReadOnly<&GetColor>("color")
        .ReadOnly<&GetTileSize>("tileSize");
}

} // namespace Zor
