#include "engine/render/ClipSpace.h"

#include "engine/render/Camera.h"

#include <array>

namespace engine {

namespace {

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.clip + (b.clip - a.clip) * t, a.color + (b.color - a.color) * t, a.uv0 + (b.uv0 - a.uv0) * t,
            a.uv1 + (b.uv1 - a.uv1) * t,    a.uv2 + (b.uv2 - a.uv2) * t,       a.uv3 + (b.uv3 - a.uv3) * t};
}

// Signed distances to the near (z + w >= 0) and far (w - z >= 0) planes.
float Near(const ClipVertex& v) {
    return v.clip.z + v.clip.w;
}
float Far(const ClipVertex& v) {
    return v.clip.w - v.clip.z;
}

// One plane of Sutherland-Hodgman over a polygon of at most 5 vertices.
template <typename Distance>
int ClipPolygon(const std::array<ClipVertex, 5>& in, int count, std::array<ClipVertex, 5>& out, Distance d) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const ClipVertex& a = in[static_cast<std::size_t>(i)];
        const ClipVertex& b = in[static_cast<std::size_t>((i + 1) % count)];
        const float da = d(a);
        const float db = d(b);
        if (da >= 0 && n < 5) {
            out[static_cast<std::size_t>(n++)] = a;
        }
        if ((da >= 0) != (db >= 0) && n < 5) {
            out[static_cast<std::size_t>(n++)] = Lerp(a, b, da / (da - db));
        }
    }
    return n;
}

RasterVertex ToPixels(const ClipVertex& v, const RectInt& viewport) {
    const float w = v.clip.w;
    const float iw = w != 0 ? 1.0f / w : 1.0f;
    const float nx = v.clip.x * iw;
    const float ny = v.clip.y * iw;
    const float nz = v.clip.z * iw;
    RasterVertex r;
    r.position = {static_cast<float>(viewport.x) + (nx + 1.0f) * 0.5f * static_cast<float>(viewport.width),
                  static_cast<float>(viewport.y) + (ny + 1.0f) * 0.5f * static_cast<float>(viewport.height),
                  (nz + 1.0f) * 0.5f, iw};
    r.color = v.color;
    r.uv0 = v.uv0;
    r.uv1 = v.uv1;
    r.uv2 = v.uv2;
    r.uv3 = v.uv3;
    return r;
}

} // namespace

Matrix4x4 ClipSpace::ViewProjection(const Camera& camera) {
    return camera.projectionMatrix() * camera.worldToCameraMatrix();
}

void ClipSpace::Project(std::span<const ClipVertex> vertices, std::span<const int> indices,
                        const RectInt& viewport, std::vector<RasterVertex>& outVertices,
                        std::vector<int>& outIndices) {
    const auto count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array<ClipVertex, 5> polygon;
        bool inside = true;
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const int index = indices[i + k];
            if (index < 0 || index >= count) {
                valid = false;
                break;
            }
            polygon[k] = vertices[static_cast<std::size_t>(index)];
            inside = inside && Near(polygon[k]) >= 0 && Far(polygon[k]) >= 0 && polygon[k].clip.w > 0;
        }
        if (!valid) {
            continue;
        }
        int n = 3;
        if (!inside) {
            std::array<ClipVertex, 5> nearClipped;
            n = ClipPolygon(polygon, n, nearClipped, Near);
            n = ClipPolygon(nearClipped, n, polygon, Far);
        }
        if (n < 3) {
            continue;
        }
        const auto first = static_cast<int>(outVertices.size());
        for (int k = 0; k < n; ++k) {
            outVertices.push_back(ToPixels(polygon[static_cast<std::size_t>(k)], viewport));
        }
        for (int k = 1; k + 1 < n; ++k) {
            outIndices.insert(outIndices.end(), {first, first + k, first + k + 1});
        }
    }
}

} // namespace engine
