#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
const std::vector<Vector4> kNoUvs;
bool ValidChannel(int channel) {
    return channel >= 0 && channel < Mesh::kUvChannels;
}
} // namespace

Mesh::Mesh(const Mesh& source)
    : Object(), vertices_(source.vertices_), normals_(source.normals_), tangents_(source.tangents_),
      uvs_(source.uvs_), colors_(source.colors_), triangles_(source.triangles_), bounds_(source.bounds_) {
    SetName(source.name());
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
    if (!ValidChannel(channel)) {
        return;
    }
    auto& dst = uvs_[static_cast<std::size_t>(channel)];
    dst.clear();
    dst.reserve(uvs.size());
    for (const Vector2& v : uvs) {
        dst.push_back({v.x, v.y, 0.0f, 0.0f});
    }
}

void Mesh::SetUVs(int channel, std::span<const Vector4> uvs) {
    if (ValidChannel(channel)) {
        uvs_[static_cast<std::size_t>(channel)].assign(uvs.begin(), uvs.end());
    }
}

const std::vector<Vector4>& Mesh::GetUVs(int channel) const {
    return ValidChannel(channel) ? uvs_[static_cast<std::size_t>(channel)] : kNoUvs;
}

std::vector<Vector2> Mesh::GetUVs2(int channel) const {
    std::vector<Vector2> out;
    for (const Vector4& v : GetUVs(channel)) {
        out.push_back({v.x, v.y});
    }
    return out;
}

void Mesh::SetColors(std::span<const Color> c) {
    colors_.clear();
    colors_.reserve(c.size());
    for (const Color& col : c) {
        colors_.emplace_back(col);
    }
}

std::vector<Color> Mesh::colors() const {
    return {colors_.begin(), colors_.end()};
}

void Mesh::SetTriangles(std::span<const int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh.SetTriangles: {0} indices given to mesh {1}, not a multiple of 3", triangles.size(),
                   name());
        return;
    }
    const int count = vertexCount();
    auto bad =
        std::find_if(triangles.begin(), triangles.end(), [count](int i) { return i < 0 || i >= count; });
    if (bad != triangles.end()) {
        Log::Error("Mesh.SetTriangles: index {0} is outside the {1} vertices of mesh {2}", *bad, count,
                   name());
        return;
    }
    triangles_.assign(triangles.begin(), triangles.end());
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 mn = vertices_.front();
    Vector3 mx = mn;
    for (const Vector3& v : vertices_) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    for (auto& uv : uvs_) {
        uv.clear();
    }
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    ++uploadCount_;
    if (markNoLongerReadable) {
        readable_ = false;
    }
}

} // namespace engine
