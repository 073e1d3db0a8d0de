// The vertex list: quads become the triangles (0, 1, 2) and (2, 3, 0), the triangle stream round
// trip that mesh effects rely on, and out-of-range access that logs and changes nothing.
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/ui/graphics/VertexHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace engine;

namespace {

std::array<UIVertex, 4> QuadAt(float x) {
    std::array<UIVertex, 4> q;
    const Vector3 pos[4] = {{x, 0, 0}, {x, 1, 0}, {x + 1, 1, 0}, {x + 1, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        q[static_cast<std::size_t>(i)].position = pos[i];
        q[static_cast<std::size_t>(i)].uv0 = {static_cast<float>(i), 0, 0, 0};
    }
    return q;
}

TEST(VertexHelperTest, QuadsMakeTwoTrianglesEachAndTheirStreamRepeatsTheSharedCorners) {
    VertexHelper vh;
    vh.AddUIVertexQuad(QuadAt(0));
    vh.AddUIVertexQuad(QuadAt(5));
    EXPECT_EQ(vh.currentVertCount(), 8);
    EXPECT_EQ(vh.currentIndexCount(), 12);
    EXPECT_EQ(vh.currentIndexCount() / 6, 2) << "index count / 6 is the quad count";
    EXPECT_EQ(std::vector<int>(vh.indices().begin(), vh.indices().end()),
              (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));

    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 12u);
    const int corner[6] = {0, 1, 2, 2, 3, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(stream[static_cast<std::size_t>(i)].uv0.x, static_cast<float>(corner[i]));
        EXPECT_EQ(stream[static_cast<std::size_t>(6 + i)].uv0.x, static_cast<float>(corner[i]));
        EXPECT_GE(stream[static_cast<std::size_t>(6 + i)].position.x, 5.0f);
    }

    // A mesh effect's way back: the stream replaces the mesh, six vertices per quad.
    VertexHelper copy;
    copy.AddUIVertexTriangleStream(stream);
    EXPECT_EQ(copy.currentVertCount(), 12);
    EXPECT_EQ(copy.currentIndexCount(), 12);
    std::vector<UIVertex> again;
    copy.GetUIVertexStream(again);
    EXPECT_EQ(again, stream);
}

TEST(VertexHelperTest, ReadsAndWritesOutsideTheListLogAndChangeNothing) {
    LogCapture log;
    VertexHelper vh;
    vh.AddVert({1, 2, 3}, Color32(1, 2, 3, 4), {0.5f, 0.25f, 0, 0});
    UIVertex v;
    v.position = {9, 9, 9};
    vh.PopulateUIVertex(v, 1);
    EXPECT_EQ(v.position, Vector3(9, 9, 9));
    vh.SetUIVertex(v, -1);
    vh.AddTriangle(0, 0, 3);
    EXPECT_EQ(vh.currentIndexCount(), 0);
    EXPECT_EQ(log.Count(LogType::Error), 3u);

    vh.PopulateUIVertex(v, 0);
    EXPECT_EQ(v.position, Vector3(1, 2, 3));
    EXPECT_EQ(v.color, Color32(1, 2, 3, 4));
    EXPECT_EQ(v.normal, Vector3(0, 0, -1)) << "the default normal and tangent of a UI vertex";
    EXPECT_EQ(v.tangent, Vector4(1, 0, 0, -1));

    // A stream that is no multiple of three keeps its whole triangles.
    std::vector<UIVertex> four(4, UIVertex::simpleVert);
    vh.Clear();
    vh.AddUIVertexTriangleStream(four);
    EXPECT_EQ(vh.currentVertCount(), 3);
    EXPECT_EQ(log.Count(LogType::Error), 4u);
}

TEST(VertexHelperTest, FillsAMeshWithEveryChannel) {
    VertexHelper vh;
    vh.AddVert({0, 0, 0}, Color32(255, 0, 0, 255), {0, 0, 0, 0}, {1, 2, 3, 4}, {0, 1, 0}, {0, 0, 1, 1});
    vh.AddVert({1, 0, 0}, Color32(0, 255, 0, 255), {1, 0, 0, 0});
    vh.AddVert({1, 1, 0}, Color32(0, 0, 255, 255), {1, 1, 0, 0});
    vh.AddTriangle(0, 1, 2);
    Mesh mesh;
    vh.FillMesh(mesh);
    EXPECT_EQ(mesh.vertexCount(), 3);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh.colors32()[1], Color32(0, 255, 0, 255));
    EXPECT_EQ(mesh.GetUVs(1)[0], Vector4(1, 2, 3, 4));
    EXPECT_EQ(mesh.normals()[0], Vector3(0, 1, 0));
    EXPECT_EQ(mesh.tangents()[0], Vector4(0, 0, 1, 1));
}

} // namespace
