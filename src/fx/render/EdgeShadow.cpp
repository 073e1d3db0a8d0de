#include "fx/render/EdgeShadow.h"

#include "engine/math/Color32.h"
#include "engine/ui/graphics/UIVertex.h"
#include "engine/ui/graphics/VertexHelper.h"

#include <array>

namespace Zor {

namespace {

constexpr float kDiagonal = 0.7071f;

// A rim point's step from its corner, in units of the offset (straight steps) or of
// kDiagonal × the offset (diagonal steps).
struct RimStep {
    float x;
    float y;
    bool diagonal;
};

// Per corner p0 .. p3, its three rim points in order: round the quad clockwise from the bottom
// edge's outward side.
constexpr std::array<std::array<RimStep, 3>, 4> kRim{{
    {{{0, -1, false}, {-1, -1, true}, {-1, 0, false}}}, // p0, bottom-left
    {{{-1, 0, false}, {-1, 1, true}, {0, 1, false}}},   // p1, top-left
    {{{0, 1, false}, {1, 1, true}, {1, 0, false}}},     // p2, top-right
    {{{1, 0, false}, {1, -1, true}, {0, -1, false}}},   // p3, bottom-right
}};

// By new-vertex number (corner copies 0, 4, 8, 12; each followed by its three rim points): a fan
// of two per corner, a strip of two per edge to the next corner.
constexpr std::array<std::array<int, 3>, EdgeShadow::kRimTriangles> kTriangles{{
    {0, 1, 2},
    {0, 2, 3},
    {0, 3, 5},
    {0, 5, 4},
    {4, 5, 6},
    {4, 6, 7},
    {4, 7, 9},
    {4, 9, 8},
    {8, 9, 10},
    {8, 10, 11},
    {8, 11, 13},
    {8, 13, 12},
    {12, 13, 14},
    {12, 14, 15},
    {12, 15, 1},
    {12, 1, 0},
}};

} // namespace

void EdgeShadow::ModifyMesh(engine::VertexHelper& vh) {
    const int quads = vh.currentVertCount() / 4;
    const float straight = m_Offset;
    const float diagonal = kDiagonal * m_Offset;
    const engine::Color32 edge = m_Color;
    const engine::Color32 faded = engine::Color(m_Color.r, m_Color.g, m_Color.b, 0.0f);
    for (int k = 0; k < quads; ++k) {
        const int base = vh.currentVertCount();
        for (int c = 0; c < 4; ++c) {
            engine::UIVertex corner;
            vh.PopulateUIVertex(corner, 4 * k + c);
            engine::UIVertex copy = corner;
            copy.color = edge;
            vh.AddVert(copy);
            for (const RimStep& step : kRim[static_cast<std::size_t>(c)]) {
                const float length = step.diagonal ? diagonal : straight;
                engine::UIVertex rim = corner;
                rim.position = {corner.position.x + step.x * length, corner.position.y + step.y * length,
                                0.0f};
                rim.color = faded;
                vh.AddVert(rim);
            }
        }
        for (const auto& t : kTriangles) {
            vh.AddTriangle(base + t[0], base + t[1], base + t[2]);
        }
    }
}

void EdgeShadow::DeclareFields(engine::SerializedFields::Declarer<EdgeShadow>& f) {
    f.Field("m_Offset", &EdgeShadow::m_Offset)
        .Field("m_Color", &EdgeShadow::m_Color)
        .Field("m_factor", &EdgeShadow::m_factor);
}

} // namespace Zor
