#include "world/hud/WorldTileMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "world/hud/HudSpriteManager.h"

#include <algorithm>
#include <string>

namespace Zor {

engine::MeshFilter* WorldTileMesh::meshFilter() {
    if (!_meshFilter) {
        _meshFilter = GetComponent<engine::MeshFilter>();
        if (!_meshFilter) {
            _meshFilter = gameObject()->AddComponent<engine::MeshFilter>();
        }
    }
    return _meshFilter.get();
}

engine::MeshRenderer* WorldTileMesh::meshRenderer() {
    if (!_meshRenderer) {
        _meshRenderer = GetComponent<engine::MeshRenderer>();
        if (!_meshRenderer) {
            _meshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
        }
    }
    return _meshRenderer.get();
}

WorldTileMesh::WorldTileMesh()
    : _verts(TILE_COUNT * 4), _uvs(TILE_COUNT * 4), _triangles(TILE_COUNT * 6), _colors(TILE_COUNT * 4) {}

void WorldTileMesh::Awake() {
    _mesh = engine::ObjectStore::Create<engine::Mesh>();
    _mesh->SetName(gameObject()->name());
    HudSpriteManager* sprites = HudSpriteManager::Instance();
    if (sprites) {
        meshRenderer()->SetSharedMaterial(sprites->spriteMaterial());
        for (int k = 0; k < TILE_SPRITE_COUNT; ++k) {
            _spriteInfos[k] = sprites->FindSpriteInfo("tile_" + std::to_string(k));
        }
    } else {
        meshRenderer();
        engine::Log::Warning("WorldTileMesh: no HudSpriteManager, the tiles show the default sprite");
    }
    meshFilter()->SetSharedMesh(_mesh.get());

    std::fill(_colors.begin(), _colors.end(), _color);
    const float s = _tileSize;
    for (int k = 0; k < TILE_COUNT; ++k) {
        const float x = s * static_cast<float>(k % COLUMNS);
        const float y = s * static_cast<float>(k / COLUMNS);
        const int v = 4 * k;
        _verts[v] = {x, y, 0.0f};
        _verts[v + 1] = {x, y + s, 0.0f};
        _verts[v + 2] = {x + s, y + s, 0.0f};
        _verts[v + 3] = {x + s, y, 0.0f};
        int* t = &_triangles[6 * k];
        t[0] = v;
        t[1] = v + 1;
        t[2] = v + 2;
        t[3] = v;
        t[4] = v + 2;
        t[5] = v + 3;
    }
    _mesh->Clear();
    _mesh->SetVertices(_verts);
    _mesh->SetColors(_colors);
    _mesh->SetTriangles(_triangles);
    _mesh->RecalculateBounds();
    Reset();
}

void WorldTileMesh::OnDestroy() {
    if (_mesh) {
        engine::Object::Destroy(_mesh.get());
    }
}

void WorldTileMesh::SetTileUVs(int tileIndex, const HudSpriteInfo& info) {
    engine::Vector2* uv = &_uvs[4 * static_cast<std::size_t>(tileIndex)];
    uv[0] = {info.x, info.y};
    uv[1] = {info.x, info.y + info.height};
    uv[2] = {info.x + info.width, info.y + info.height};
    uv[3] = {info.x + info.width, info.y};
    _uvDirty = true;
}

void WorldTileMesh::Reset() {
    for (int k = 0; k < TILE_COUNT; ++k) {
        SetTileUVs(k, _spriteInfos[0]);
    }
}

void WorldTileMesh::SetTileValue(int tileIndex, int value) {
    if (tileIndex < 0 || tileIndex >= TILE_COUNT || value < 0 || value >= TILE_SPRITE_COUNT) {
        engine::Log::Error("WorldTileMesh:SetTileValue out of range!!tileIndex = {0}, value = {1}", tileIndex,
                           value);
        return;
    }
    SetTileUVs(tileIndex, _spriteInfos[value]);
}

void WorldTileMesh::LateUpdate() {
    if (!_uvDirty || !_mesh) {
        return;
    }
    _uvDirty = false;
    _mesh->SetUVs(0, _uvs);
    _mesh->UploadMeshData();
}

} // namespace Zor
