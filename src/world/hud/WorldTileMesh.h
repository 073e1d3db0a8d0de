#pragma once
// A fixed grid of 100 x 100 square tiles drawn as one mesh in the object's local XY plane, each tile
// showing one of the 16 tile sprites ("tile_0" .. "tile_15") of the HUD atlas through a translucent
// vertex colour. Tile k sits in column k mod 100 and row k div 100 and owns vertices 4k..4k+3 and
// triangle indices 6k..6k+5. Tile changes only touch the texture coordinates; the whole coordinate
// array is handed to the mesh once per frame at most, late in the frame.
//
// Made without a HUD sprite manager, the overlay has no material and every tile uses the default
// sprite info. A tile index or sprite value out of range is refused with an error line.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "world/hud/HudSpriteInfo.h"

#include <array>
#include <vector>

namespace Zor {

class WorldTileMesh : public engine::Behaviour {
    ZOR_OBJECT(WorldTileMesh, engine::Behaviour, "Zor.WorldTileMesh")
public:
    static constexpr int TILE_COUNT = 10000;
    static constexpr int COLUMNS = 100;
    static constexpr int TILE_SPRITE_COUNT = 16;

    WorldTileMesh();

    void Reset();
    void SetTileValue(int tileIndex, int value);

    const engine::Color& color() const { return _color; }
    float tileSize() const { return _tileSize; }
    engine::MeshFilter* meshFilter();
    engine::Mesh* mesh() const { return _mesh.get(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    engine::Color _color{1.0f, 1.0f, 1.0f, 0.5f};
    float _tileSize = 10.0f;

private:
    engine::MeshRenderer* meshRenderer();
    void SetTileUVs(int tileIndex, const HudSpriteInfo& info);

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::Mesh> _mesh;
    std::vector<engine::Vector3> _verts;
    std::vector<engine::Vector2> _uvs;
    std::vector<int> _triangles;
    std::vector<engine::Color> _colors;
    std::array<HudSpriteInfo, TILE_SPRITE_COUNT> _spriteInfos{};
    bool _uvDirty = false;
};

} // namespace Zor
