#pragma once
// A soft shadow rim around every quad of the UI graphic on its object: on each mesh rebuild, for
// the quad of vertices 4k .. 4k + 3 (bottom-left p0, top-left p1, top-right p2, bottom-right p3),
// 16 vertices and 16 triangles are appended. Each corner gets a copy of itself in m_Color and
// three rim points in m_Color with alpha 0, at m_Offset along the two edges' outward normals and
// at 0.7071 × m_Offset on the diagonal; a fan of two triangles covers each corner and a strip of
// two each edge, so the rim lies outside the quad and fades out over m_Offset. The quad itself is
// not covered. The copies keep every attribute of their corner (texture coordinates, normal,
// tangent, the corner's z); rim points get z = 0. Colours take the 8-bit form of Color32.
//
// The rim is built on every rebuild of the graphic, whether or not the component is enabled, as
// art places it: a template that carries one shows the rim. m_factor is stored with the component
// and read by nothing. A graphic of many quads (a long text) grows five times in vertices; the
// effect is meant for simple images.
#include "engine/core/SerializedFields.h"
#include "engine/math/Color.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace Zor {

class EdgeShadow final : public engine::BaseMeshEffect {
    ZOR_OBJECT(EdgeShadow, engine::BaseMeshEffect, "Zor.EdgeShadow")
public:
    // Vertices and triangles appended per quad.
    static constexpr int kRimVertices = 16;
    static constexpr int kRimTriangles = 16;

    float m_Offset = 6.0f;                         // the rim's width in local units
    engine::Color m_Color{0.0f, 0.0f, 0.0f, 0.1f}; // the shadow's colour at the quad's edge
    float m_factor = 0.0f;

    void ModifyMesh(engine::VertexHelper& vh) override;

    static void DeclareFields(engine::SerializedFields::Declarer<EdgeShadow>& f);
};

} // namespace Zor
