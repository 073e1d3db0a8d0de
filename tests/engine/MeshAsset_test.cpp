// Meshes as bundle assets (kind "mesh"): the arrays as written, the bounds, a template's mesh filter
// naming one, and malformed data refused with the reason.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::BundleBuilder;
using nlohmann::json;

namespace {

using MeshAssetTest = enginetest::EngineTest;

json Triangle() {
    return json::parse(R"({"vertices": [[0, 0, 0], [2, 0, 0], [0, 3, -1]], "triangles": [0, 2, 1],
        "normals": [[0, 0, -1], [0, 0, -1], [0, 0, -1]],
        "colors": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 0.5]],
        "uv": [[0, 0], [1, 0], [0, 1]]})");
}

TEST_F(MeshAssetTest, AMeshLoadsWithItsArraysAndATemplateDrawsIt) {
    AssetBundle* bundle = AssetBundle::LoadFromMemory(
        BundleBuilder("meshes.ab")
            .Json("Tri", "mesh", Triangle())
            .Json("Part", "template", json::parse(R"({"name": "Part", "components": [
                      {"type": "MeshFilter", "fields": {"mesh": {"asset": "Tri"}}}, {"type": "MeshRenderer"}]})"))
            .Bytes());
    ASSERT_NE(bundle, nullptr);
    Mesh* mesh = bundle->LoadAsset<Mesh>("Tri");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "Tri");
    EXPECT_EQ(mesh->vertices(), (std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {0, 3, -1}}));
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(mesh->normals(), (std::vector<Vector3>(3, Vector3(0, 0, -1))));
    EXPECT_EQ(mesh->colors32(), (std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}}));
    EXPECT_EQ(mesh->uv(), (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(mesh->bounds().min(), Vector3(0, 0, -1));
    EXPECT_EQ(mesh->bounds().max(), Vector3(2, 3, 0));

    GameObject* part = Instantiate(bundle->LoadAsset<ObjectTemplate>("Part"));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetComponent<MeshFilter>()->sharedMesh(), mesh) << "the bundle's one mesh, shared";
}

TEST_F(MeshAssetTest, MalformedMeshesAreRefusedWithTheReason) {
    const auto with = [](const char* key, json value) {
        json m = Triangle();
        m[key] = std::move(value);
        return m;
    };
    json noTriangles = Triangle();
    noTriangles.erase("triangles");
    const struct {
        const char* what;
        json data;
        const char* reason;
    } cases[] = {
        {"not an object", json::array(), "a mesh is a JSON object"},
        {"no triangles", noTriangles, "a mesh needs \"vertices\" and \"triangles\" arrays"},
        {"a short vertex", with("vertices", json::parse("[[0, 0], [1, 0, 0], [0, 1, 0]]")),
         "every vertex is 3 finite numbers"},
        {"a text number", with("vertices", json::parse(R"([[0, 0, "1"], [1, 0, 0], [0, 1, 0]])")),
         "every vertex is 3 finite numbers"},
        {"two indices", with("triangles", json::parse("[0, 1]")),
         "\"triangles\" holds three indices a triangle"},
        {"index past the end", with("triangles", json::parse("[0, 1, 3]")),
         "a triangle index lies outside the vertices"},
        {"negative index", with("triangles", json::parse("[0, -1, 2]")),
         "a triangle index lies outside the vertices"},
        {"fractional index", with("triangles", json::parse("[0, 1.5, 2]")),
         "a triangle index lies outside the vertices"},
        {"colours short of the vertices", with("colors", json::parse("[[1, 1, 1, 1]]")),
         "\"colors\" needs one entry per vertex"},
        {"a normal of two numbers", with("normals", json::parse("[[0, 0], [0, 0, 1], [0, 0, 1]]")),
         "every entry of \"normals\" is 3 finite numbers"},
        {"uv of three numbers", with("uv", json::parse("[[0, 0, 0], [1, 0], [0, 1]]")),
         "every entry of \"uv\" is 2 finite numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        AssetBundle* bundle =
            AssetBundle::LoadFromMemory(BundleBuilder("bad.ab").Json("M", "mesh", c.data).Bytes());
        ASSERT_NE(bundle, nullptr) << "the asset's own data is checked when it loads";
        EXPECT_EQ(bundle->LoadAsset<Mesh>("M"), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error,
                                 std::string("AssetBundle bad.ab: cannot load M (mesh): ") + c.reason))
            << fmt::format("{}", fmt::join(log.Messages(LogType::Error), "\n"));
        bundle->Unload(true);
    }
}

} // namespace
