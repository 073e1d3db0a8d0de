#pragma once
// Vertex and index arrays, readable and writable from the CPU.
//
// Setters replace a whole channel. SetTriangles refuses (logs an error and keeps the old list)
// indices outside the vertex array or a count that is not a multiple of three. UV channels 0..3
// hold up to four components (Vector2 setters leave z and w at 0). UploadMeshData counts, so
// tests can see a rebuilt mesh was handed over for drawing.
#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class Mesh final : public Object {
    ZOR_OBJECT(Mesh, Object, "Mesh")
public:
    static constexpr int kUvChannels = 4;

    Mesh() = default;
    // A copy of every array and the bounds, named like the source; its own upload count.
    Mesh(const Mesh& source);
    Mesh& operator=(const Mesh&) = delete;

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::span<const Vector3> v) { vertices_.assign(v.begin(), v.end()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::span<const Vector3> v) { normals_.assign(v.begin(), v.end()); }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetTangents(std::span<const Vector4> v) { tangents_.assign(v.begin(), v.end()); }

    // Channel 0..3; other channels are ignored (set) or empty (get).
    void SetUVs(int channel, std::span<const Vector2> uvs);
    void SetUVs(int channel, std::span<const Vector4> uvs);
    std::vector<Vector2> GetUVs2(int channel) const;
    const std::vector<Vector4>& GetUVs(int channel) const;
    std::vector<Vector2> uv() const { return GetUVs2(0); }

    const std::vector<Color32>& colors32() const { return colors_; }
    void SetColors(std::span<const Color32> c) { colors_.assign(c.begin(), c.end()); }
    void SetColors(std::span<const Color> c);
    std::vector<Color> colors() const;

    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::span<const int> triangles);

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    // The smallest box around the vertices (a zero box at the origin without vertices).
    void RecalculateBounds();

    // Every array emptied; the bounds reset.
    void Clear();
    void UploadMeshData(bool markNoLongerReadable = false);
    int uploadCount() const { return uploadCount_; }
    bool isReadable() const { return readable_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::array<std::vector<Vector4>, kUvChannels> uvs_;
    std::vector<Color32> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
    int uploadCount_ = 0;
    bool readable_ = true;
};

} // namespace engine
