#pragma once
// The vertex list a graphic builds its mesh in: vertices and triangle indices.
//
// Quads added with AddUIVertexQuad become the triangles (0, 1, 2) and (2, 3, 0) of their four
// vertices, so a mesh of quads has index count / 6 quads and a triangle stream (every triangle's
// three vertices in index order) of 0, 1, 2, 2, 3, 0 per quad. Out-of-range reads and writes log
// an error and change nothing. Scripts hold one through std::shared_ptr (a graphic's rebuild
// helper stays valid while a script holds it; its contents change with the next rebuild).
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/graphics/UIVertex.h"

#include <span>
#include <vector>

namespace engine {

class Mesh;

class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    // Out of range: `vertex` unchanged, an error logged.
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    // Out of range: ignored, an error logged.
    void SetUIVertex(const UIVertex& vertex, int i);
    void AddVert(const Vector3& position, Color32 color, const Vector4& uv0);
    void AddVert(const Vector3& position, Color32 color, const Vector4& uv0, const Vector4& uv1,
                 const Vector3& normal, const Vector4& tangent);
    void AddVert(const UIVertex& vertex);
    // Indices outside the vertex list: ignored, an error logged.
    void AddTriangle(int i0, int i1, int i2);
    void AddUIVertexQuad(std::span<const UIVertex, 4> quad);
    // Appends the vertices and the indices (relative to the first appended vertex).
    void AddUIVertexStream(std::span<const UIVertex> vertices, std::span<const int> indices);
    // Every three vertices one triangle (a count that is no multiple of 3 drops the rest, with an
    // error logged).
    void AddUIVertexTriangleStream(std::span<const UIVertex> stream);
    // Replaces `stream` with the triangle stream.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    std::span<const UIVertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return indices_; }
    // Positions, colours, uv0..uv3, normals, tangents and triangles, replacing the mesh's.
    void FillMesh(Mesh& mesh) const;

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
