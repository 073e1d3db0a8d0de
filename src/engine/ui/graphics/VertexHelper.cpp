#include "engine/ui/graphics/VertexHelper.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {
bool InRange(int i, std::size_t count) {
    return i >= 0 && static_cast<std::size_t>(i) < count;
}
} // namespace

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    if (!InRange(i, vertices_.size())) {
        Log::Error("VertexHelper.PopulateUIVertex: index {0} is outside the {1} vertices", i,
                   vertices_.size());
        return;
    }
    vertex = vertices_[static_cast<std::size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (!InRange(i, vertices_.size())) {
        Log::Error("VertexHelper.SetUIVertex: index {0} is outside the {1} vertices", i, vertices_.size());
        return;
    }
    vertices_[static_cast<std::size_t>(i)] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, Color32 color, const Vector4& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void VertexHelper::AddVert(const Vector3& position, Color32 color, const Vector4& uv0, const Vector4& uv1,
                           const Vector3& normal, const Vector4& tangent) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    v.uv1 = uv1;
    v.normal = normal;
    v.tangent = tangent;
    vertices_.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) {
    vertices_.push_back(vertex);
}

void VertexHelper::AddTriangle(int i0, int i1, int i2) {
    const std::size_t count = vertices_.size();
    if (!InRange(i0, count) || !InRange(i1, count) || !InRange(i2, count)) {
        Log::Error("VertexHelper.AddTriangle: ({0}, {1}, {2}) is outside the {3} vertices", i0, i1, i2,
                   count);
        return;
    }
    indices_.push_back(i0);
    indices_.push_back(i1);
    indices_.push_back(i2);
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex, 4> quad) {
    const int first = currentVertCount();
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddUIVertexStream(std::span<const UIVertex> vertices, std::span<const int> indices) {
    const int first = currentVertCount();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
    if (indices.size() % 3 != 0) {
        Log::Error("VertexHelper.AddUIVertexStream: {0} indices, not a multiple of 3", indices.size());
    }
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> stream) {
    const std::size_t whole = stream.size() - stream.size() % 3;
    if (whole != stream.size()) {
        Log::Error("VertexHelper.AddUIVertexTriangleStream: {0} vertices, not a multiple of 3",
                   stream.size());
    }
    const int first = currentVertCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
    for (int i = 0; i < static_cast<int>(whole); ++i) {
        indices_.push_back(first + i);
    }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_) {
        stream.push_back(vertices_[static_cast<std::size_t>(i)]);
    }
}

void VertexHelper::FillMesh(Mesh& mesh) const {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color32> colors;
    std::vector<Vector4> uvs[4];
    positions.reserve(vertices_.size());
    for (const UIVertex& v : vertices_) {
        positions.push_back(v.position);
        normals.push_back(v.normal);
        tangents.push_back(v.tangent);
        colors.push_back(v.color);
        uvs[0].push_back(v.uv0);
        uvs[1].push_back(v.uv1);
        uvs[2].push_back(v.uv2);
        uvs[3].push_back(v.uv3);
    }
    mesh.SetTriangles({});
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetTangents(tangents);
    mesh.SetColors(std::span<const Color32>(colors));
    for (int c = 0; c < 4; ++c) {
        mesh.SetUVs(c, std::span<const Vector4>(uvs[c]));
    }
    mesh.SetTriangles(indices_);
    mesh.RecalculateBounds();
}

} // namespace engine
