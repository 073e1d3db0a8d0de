// The tile overlay: the grid's vertices, triangles and texture coordinates, the deferred upload,
// and refused tile changes.
#include "HudFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/hud/WorldTileMesh.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using worldtest::HudTest;
using Zor::WorldTileMesh;

struct WorldTileMeshTest : HudTest {
    WorldTileMesh* MakeOverlay() {
        sprites();
        return engine::GameObject::Create("tiles")->AddComponent<WorldTileMesh>();
    }
    static std::vector<Vector2> TileUVs(const WorldTileMesh& t, int k) {
        const std::vector<Vector2> all = t.mesh()->uv();
        return {all.begin() + 4 * k, all.begin() + 4 * k + 4};
    }
    static std::vector<Vector2> SpriteUVs(float x, float y, float w, float h) {
        return {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
    }
};

TEST_F(WorldTileMeshTest, TheGridIsOneMeshOfFourVerticesAndTwoTrianglesPerTile) {
    WorldTileMesh* t = MakeOverlay();
    engine::Mesh* mesh = t->mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(t->meshFilter()->sharedMesh(), mesh);
    EXPECT_EQ(mesh->name(), "tiles");
    EXPECT_EQ(mesh->vertexCount(), 40000);
    EXPECT_EQ(mesh->triangles().size(), 60000u);
    struct Case {
        int tile;
        Vector3 lowerLeft;
    };
    for (const Case& c :
         {Case{0, {0, 0, 0}}, Case{99, {990, 0, 0}}, Case{100, {0, 10, 0}}, Case{9999, {990, 990, 0}}}) {
        SCOPED_TRACE(c.tile);
        const auto& v = mesh->vertices();
        const int k = 4 * c.tile;
        const float x = c.lowerLeft.x, y = c.lowerLeft.y;
        EXPECT_EQ(v[k], Vector3(x, y, 0));
        EXPECT_EQ(v[k + 1], Vector3(x, y + 10, 0));
        EXPECT_EQ(v[k + 2], Vector3(x + 10, y + 10, 0));
        EXPECT_EQ(v[k + 3], Vector3(x + 10, y, 0));
        const std::vector<int> tris(mesh->triangles().begin() + 6 * c.tile,
                                    mesh->triangles().begin() + 6 * c.tile + 6);
        EXPECT_EQ(tris, (std::vector<int>{k, k + 1, k + 2, k, k + 2, k + 3}));
    }
    for (const engine::Color& c : mesh->colors()) {
        ASSERT_NEAR(c.a, 0.5f, 1.0f / 255);
        ASSERT_EQ(c.r, 1.0f);
    }
    EXPECT_EQ(t->color(), engine::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(t->tileSize(), 10.0f);
    EXPECT_EQ(t->GetComponent<engine::MeshRenderer>()->sharedMaterial(), sprites()->spriteMaterial());
}

TEST_F(WorldTileMeshTest, TilesTakeTheirSpritesRectangleCornerByCorner) {
    WorldTileMesh* t = MakeOverlay();
    Frames(1);
    const float q = 4 / 64.0f;
    EXPECT_EQ(TileUVs(*t, 0), SpriteUVs(0, 0, q, q)) << "every tile starts at tile_0";
    EXPECT_EQ(TileUVs(*t, 9999), SpriteUVs(0, 0, q, q));
    t->SetTileValue(100, 3);
    t->SetTileValue(9999, 14);
    t->SetTileValue(7, 15); // the atlas lacks tile_15: the default info
    Frames(1);
    EXPECT_EQ(TileUVs(*t, 100), SpriteUVs(3 * q, 0, q, q));
    EXPECT_EQ(TileUVs(*t, 9999), SpriteUVs(14 * q, 0, q, q));
    const float tiny = std::numeric_limits<float>::denorm_min();
    EXPECT_EQ(TileUVs(*t, 7), SpriteUVs(0, 0, tiny, tiny));
    EXPECT_EQ(TileUVs(*t, 99), SpriteUVs(0, 0, q, q)) << "the others keep theirs";
    t->Reset();
    Frames(1);
    EXPECT_EQ(TileUVs(*t, 100), SpriteUVs(0, 0, q, q));
}

TEST_F(WorldTileMeshTest, AnyNumberOfChangesInAFrameCostOneUpload) {
    WorldTileMesh* t = MakeOverlay();
    engine::Mesh* mesh = t->mesh();
    Frames(1);
    const int afterCreation = mesh->uploadCount();
    EXPECT_EQ(afterCreation, 1);
    Frames(2);
    EXPECT_EQ(mesh->uploadCount(), afterCreation) << "nothing changed, nothing uploaded";
    for (int changes : {1, 10, 10000}) {
        SCOPED_TRACE(changes);
        const int before = mesh->uploadCount();
        for (int i = 0; i < changes; ++i) {
            t->SetTileValue(i, i % 15);
        }
        EXPECT_EQ(mesh->uploadCount(), before) << "deferred";
        Frames(1);
        EXPECT_EQ(mesh->uploadCount(), before + 1);
    }
}

TEST_F(WorldTileMeshTest, ATileOrValueOutOfRangeIsRefusedWithALogLine) {
    WorldTileMesh* t = MakeOverlay();
    Frames(1);
    const std::vector<Vector2> before = t->mesh()->uv();
    const int uploads = t->mesh()->uploadCount();
    struct Case {
        int tile, value;
        const char* line;
    };
    const Case cases[] = {
        {-1, 0, "WorldTileMesh:SetTileValue out of range!!tileIndex = -1, value = 0"},
        {10000, 0, "WorldTileMesh:SetTileValue out of range!!tileIndex = 10000, value = 0"},
        {0, -1, "WorldTileMesh:SetTileValue out of range!!tileIndex = 0, value = -1"},
        {9999, 16, "WorldTileMesh:SetTileValue out of range!!tileIndex = 9999, value = 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::LogCapture log;
        t->SetTileValue(c.tile, c.value);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.line));
    }
    Frames(1);
    EXPECT_EQ(t->mesh()->uploadCount(), uploads) << "nothing changed";
    EXPECT_EQ(t->mesh()->uv(), before);
}

TEST_F(WorldTileMeshTest, WithoutAHudSpriteManagerTheTilesUseTheDefaultSprite) {
    engine::LogCapture log;
    auto* t = engine::GameObject::Create("tiles")->AddComponent<WorldTileMesh>();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "WorldTileMesh: no HudSpriteManager"));
    t->SetTileValue(5, 3);
    Frames(1);
    const float tiny = std::numeric_limits<float>::denorm_min();
    EXPECT_EQ(TileUVs(*t, 5), SpriteUVs(0, 0, tiny, tiny));
    EXPECT_EQ(t->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
}

TEST_F(WorldTileMeshTest, ATileChangedBeforeTheOverlayIsCreatedStaysInsideTheArraysAndIsReset) {
    sprites();
    auto* go = engine::GameObject::Create("tiles");
    go->SetActive(false);
    auto* t = go->AddComponent<WorldTileMesh>();
    t->SetTileValue(3, 2);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(TileUVs(*t, 3), SpriteUVs(0, 0, 4 / 64.0f, 4 / 64.0f)) << "creation resets every tile";
}

} // namespace
