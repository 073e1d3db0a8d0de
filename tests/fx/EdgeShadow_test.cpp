// The edge shadow: the rim of 16 vertices and 16 triangles it adds around each quad of a UI
// graphic, their positions and colours, the corner attributes the copies keep, and a rim built
// whether or not the effect is enabled.
#include "FxFixture.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/Color32.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/UIVertex.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "fx/render/EdgeShadow.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace fxtest {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::UIVertex;
using engine::Vector3;
using engine::Vector4;
using engine::VertexHelper;
using Zor::EdgeShadow;

using Quad = std::array<UIVertex, 4>;

// A graphic whose mesh is the quads it is given.
class QuadsGraphic final : public engine::Graphic {
    ZOR_OBJECT(QuadsGraphic, engine::Graphic, "Test.QuadsGraphic")
public:
    std::vector<Quad> quads;

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.Clear();
        for (const Quad& q : quads) {
            vh.AddUIVertexQuad(q);
        }
    }
};

// The quad (x0, y0) .. (x1, y1) at depth z in the toolkit's corner order, white, uv0 0..1.
Quad MakeQuad(float x0, float y0, float x1, float y1, float z = 0) {
    Quad q;
    const Vector3 corners[] = {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
    const Vector4 uvs[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        q[static_cast<std::size_t>(i)].position = corners[i];
        q[static_cast<std::size_t>(i)].uv0 = uvs[i];
    }
    return q;
}

struct EdgeShadowTest : FxTest {
    QuadsGraphic* graphic = nullptr;
    EdgeShadow* shadow = nullptr;

    void SetUp() override {
        FxTest::SetUp();
        auto* canvasRect = GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
        canvasRect->gameObject()->AddComponent<engine::Canvas>();
        auto* rect = GameObject::Create("Frame")->AddComponent<engine::RectTransform>();
        rect->SetParent(canvasRect, false);
        graphic = rect->gameObject()->AddComponent<QuadsGraphic>();
        shadow = rect->gameObject()->AddComponent<EdgeShadow>();
    }
    const VertexHelper& Rebuild() {
        graphic->SetVerticesDirty();
        graphic->Rebuild(engine::CanvasUpdate::PreRender);
        return graphic->builtMesh();
    }
    static Vector3 At(const VertexHelper& vh, int i) {
        return vh.vertices()[static_cast<std::size_t>(i)].position;
    }
    static Color32 ColourAt(const VertexHelper& vh, int i) {
        return vh.vertices()[static_cast<std::size_t>(i)].color;
    }
};

constexpr float d = 0.7071f * 6; // the diagonal step of the default offset: about 4.24

TEST_F(EdgeShadowTest, ARimOfSixteenVerticesFadesOutSixUnitsAroundA100By50Quad) {
    EXPECT_EQ(shadow->m_Offset, 6.0f);
    EXPECT_EQ(shadow->m_Color, engine::Color(0, 0, 0, 0.1f));
    graphic->quads = {MakeQuad(0, 0, 100, 50)};
    const VertexHelper& mesh = Rebuild();
    ASSERT_EQ(mesh.currentVertCount(), 20);
    ASSERT_EQ(mesh.currentIndexCount(), 6 + 3 * 16);

    const Color32 edge(0, 0, 0, 26); // 0.1 x 255 = 25.5, rounded to even
    const Color32 clear(0, 0, 0, 0);
    struct Row {
        Vector3 position;
        Color32 colour;
    };
    const Row rows[16] = {
        {{0, 0, 0}, edge},    {{0, -6, 0}, clear},   {{-d, -d, 0}, clear},          {{-6, 0, 0}, clear},
        {{0, 50, 0}, edge},   {{-6, 50, 0}, clear},  {{-d, 50 + d, 0}, clear},      {{0, 56, 0}, clear},
        {{100, 50, 0}, edge}, {{100, 56, 0}, clear}, {{100 + d, 50 + d, 0}, clear}, {{106, 50, 0}, clear},
        {{100, 0, 0}, edge},  {{106, 0, 0}, clear},  {{100 + d, -d, 0}, clear},     {{100, -6, 0}, clear},
    };
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const Vector3 p = At(mesh, 4 + i);
        EXPECT_NEAR(p.x, rows[i].position.x, 1e-4f);
        EXPECT_NEAR(p.y, rows[i].position.y, 1e-4f);
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_EQ(ColourAt(mesh, 4 + i), rows[i].colour);
    }
    EXPECT_NEAR(d, 4.2426f, 1e-4f);

    const std::vector<int> triangles = {
        0, 1, 2,  0, 2,  3,  0, 3,  5,  0, 5,  4,  4,  5,  6,  4,  6,  7,  4,  7,  9, 4,  9, 8,
        8, 9, 10, 8, 10, 11, 8, 11, 13, 8, 13, 12, 12, 13, 14, 12, 14, 15, 12, 15, 1, 12, 1, 0,
    };
    const auto indices = mesh.indices();
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        EXPECT_EQ(indices[6 + i], 4 + triangles[i]) << "index " << i;
    }
    const Quad original = MakeQuad(0, 0, 100, 50);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices()[static_cast<std::size_t>(i)], original[static_cast<std::size_t>(i)])
            << "the quad itself stays as it was";
    }
}

TEST_F(EdgeShadowTest, EachQuadGetsItsOwnRimAndTheCopiesKeepTheirCornersAttributes) {
    Quad first = MakeQuad(0, 0, 10, 10, 2);
    Quad second = MakeQuad(20, 0, 40, 10, 3);
    for (int i = 0; i < 4; ++i) {
        UIVertex& v = second[static_cast<std::size_t>(i)];
        v.uv1 = {0.5f, 0.25f * i, 0, 0};
        v.normal = {0, 1, 0};
        v.tangent = {0, 0, 1, 1};
        v.color = Color32(200, 100, 50, 255);
    }
    graphic->quads = {first, second};
    shadow->m_Offset = 10;
    shadow->m_Color = engine::Color(1, 0.5f, 0, 0.8f);
    const VertexHelper& mesh = Rebuild();
    ASSERT_EQ(mesh.currentVertCount(), 8 + 2 * 16);
    ASSERT_EQ(mesh.currentIndexCount(), 12 + 2 * 48);
    const auto indices = mesh.indices();
    for (std::size_t i = 0; i < 48; ++i) {
        EXPECT_EQ(indices[12 + i] - 8, indices[12 + 48 + i] - 24) << "the second rim is the first 16 on";
    }

    const Color32 edge(255, 128, 0, 204);
    const Color32 clear(255, 128, 0, 0);
    for (int corner = 0; corner < 4; ++corner) {
        SCOPED_TRACE(corner);
        const UIVertex& source = second[static_cast<std::size_t>(corner)];
        UIVertex copy = source;
        copy.color = edge;
        EXPECT_EQ(mesh.vertices()[static_cast<std::size_t>(24 + 4 * corner)], copy)
            << "z, uv, normal, tangent kept";
        for (int j = 1; j <= 3; ++j) {
            UIVertex rim = mesh.vertices()[static_cast<std::size_t>(24 + 4 * corner + j)];
            EXPECT_EQ(rim.position.z, 0.0f);
            EXPECT_EQ(rim.color, clear);
            rim.position = source.position;
            rim.color = source.color;
            EXPECT_EQ(rim, source) << "a rim point is its corner moved and faded";
        }
    }
    EXPECT_EQ(At(mesh, 8), Vector3(0, 0, 2));
    EXPECT_EQ(At(mesh, 9), Vector3(0, -10, 0));
    EXPECT_EQ(At(mesh, 24 + 8 + 3), Vector3(50, 10, 0)) << "the second quad's top-right rim point";
}

TEST_F(EdgeShadowTest, TheRimIsBuiltWhetherOrNotTheEffectIsEnabled) {
    graphic->quads = {MakeQuad(0, 0, 100, 50)};
    shadow->SetEnabled(false);
    EXPECT_EQ(Rebuild().currentVertCount(), 20);
    shadow->SetEnabled(true);
    EXPECT_EQ(Rebuild().currentVertCount(), 20);
    graphic->quads.clear();
    EXPECT_EQ(Rebuild().currentVertCount(), 0) << "no quads, no rim";
    for (const char* field : {"m_Offset", "m_Color", "m_factor"}) {
        EXPECT_NE(engine::SerializedFields::Find(EdgeShadow::StaticType(), field), nullptr)
            << field << " is stored with the component";
    }
}

} // namespace
} // namespace fxtest
