#include "engine/render/Rasterizer.h"

#include "engine/render/FragmentProgram.h"
#include "engine/render/Material.h"
#include "engine/render/RasterStats.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureSampler.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

std::int64_t g_pixelsShaded = 0;
std::int64_t g_triangles = 0;

RectInt Intersect(const RectInt& a, const RectInt& b) {
    const int x0 = std::max(a.xMin(), b.xMin());
    const int y0 = std::max(a.yMin(), b.yMin());
    const int x1 = std::min(a.xMax(), b.xMax());
    const int y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Finite(const Vector4& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(p.w);
}

// Twice the signed area of (a, b, p): positive when p lies left of a -> b (y up).
float Edge(const Vector4& a, const Vector4& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// With the triangle wound counter-clockwise (y up), the edge a -> b is a left edge when it runs
// down and a top edge when it runs right to left along a row.
bool TopLeft(const Vector4& a, const Vector4& b) {
    const float dy = b.y - a.y;
    return dy < 0 || (dy == 0 && b.x < a.x);
}

bool Covers(float e, bool topLeft) {
    return e > 0 || (e == 0 && topLeft);
}

std::string_view ShaderName(const Material* material) {
    if (!material || !material->shader()) {
        return {};
    }
    return material->shader()->name();
}

struct Triangle {
    const RasterVertex* v[3];
    float area;
    bool topLeft[3]; // edge opposite vertex i
};

class TriangleDrawer {
public:
    TriangleDrawer(RasterTarget& target, const RasterState& state, const RectInt& clip)
        : state_(state), clip_(clip), program_(FragmentPrograms::Find(ShaderName(state.material))),
          mainSampler_(state.mainTexture, TextureSampler::Addressing::TextureWrap, Color::white),
          width_(static_cast<std::size_t>(target.color().width())), pixels_(target.color().pixels()),
          depth_(target.depth()), stencil_(target.stencil()) {}

    void Draw(const Triangle& t) const {
        const Vector4& p0 = t.v[0]->position;
        const Vector4& p1 = t.v[1]->position;
        const Vector4& p2 = t.v[2]->position;
        const float minX = std::min({p0.x, p1.x, p2.x});
        const float maxX = std::max({p0.x, p1.x, p2.x});
        const float minY = std::min({p0.y, p1.y, p2.y});
        const float maxY = std::max({p0.y, p1.y, p2.y});
        // Pixels whose centre (x + 0.5) lies in [min, max].
        const int x0 = std::max(clip_.xMin(), static_cast<int>(std::ceil(std::max(minX - 0.5f, -1.0e9f))));
        const int x1 =
            std::min(clip_.xMax() - 1, static_cast<int>(std::floor(std::min(maxX - 0.5f, 1.0e9f))));
        const int y0 = std::max(clip_.yMin(), static_cast<int>(std::ceil(std::max(minY - 0.5f, -1.0e9f))));
        const int y1 =
            std::min(clip_.yMax() - 1, static_cast<int>(std::floor(std::min(maxY - 0.5f, 1.0e9f))));
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                const float e0 = Edge(p1, p2, px, py);
                const float e1 = Edge(p2, p0, px, py);
                const float e2 = Edge(p0, p1, px, py);
                if (Covers(e0, t.topLeft[0]) && Covers(e1, t.topLeft[1]) && Covers(e2, t.topLeft[2])) {
                    Shade(t, x, y, e0 / t.area, e1 / t.area, e2 / t.area);
                }
            }
        }
    }

private:
    void Shade(const Triangle& t, int x, int y, float b0, float b1, float b2) const {
        const std::size_t index = static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x);
        const RasterVertex& v0 = *t.v[0];
        const RasterVertex& v1 = *t.v[1];
        const RasterVertex& v2 = *t.v[2];
        const float z = b0 * v0.position.z + b1 * v1.position.z + b2 * v2.position.z;
        if (state_.depthTest && z > depth_[index]) {
            return;
        }
        const std::uint8_t s = stencil_[index];
        const std::uint8_t ref = state_.stencilRef;
        switch (state_.stencil) {
        case StencilMode::Off:
            break;
        case StencilMode::TestEqual:
            if (s != ref) {
                return;
            }
            break;
        case StencilMode::Increment:
            if (ref == 0 || s != ref - 1) {
                return;
            }
            break;
        case StencilMode::Decrement:
            if (ref == 0 || s != ref) {
                return;
            }
            break;
        }
        // Perspective-correct weights: each vertex's weight divided by its clip w.
        float w0 = b0 * v0.position.w;
        float w1 = b1 * v1.position.w;
        float w2 = b2 * v2.position.w;
        const float sum = w0 + w1 + w2;
        if (sum != 0 && std::isfinite(sum)) {
            w0 /= sum, w1 /= sum, w2 /= sum;
        } else {
            w0 = b0, w1 = b1, w2 = b2;
        }
        FragmentInput in;
        in.color = (v0.color * w0 + v1.color * w1 + v2.color * w2) * state_.tint;
        in.uv0 = v0.uv0 * w0 + v1.uv0 * w1 + v2.uv0 * w2;
        in.uv1 = v0.uv1 * w0 + v1.uv1 * w1 + v2.uv1 * w2;
        in.uv2 = v0.uv2 * w0 + v1.uv2 * w1 + v2.uv2 * w2;
        in.uv3 = v0.uv3 * w0 + v1.uv3 * w1 + v2.uv3 * w2;
        in.pixel = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        in.material = state_.material;
        in.mainTexture = state_.mainTexture;
        in.mainSampler = &mainSampler_;
        const Color src = program_(in);
        ++g_pixelsShaded;
        if (state_.stencil == StencilMode::Increment || state_.stencil == StencilMode::Decrement) {
            if (src.a > state_.alphaClip) {
                stencil_[index] =
                    state_.stencil == StencilMode::Increment ? ref : static_cast<std::uint8_t>(ref - 1);
            }
            return;
        }
        Color& dst = pixels_[index];
        const float keep = 1.0f - src.a;
        dst = {src.r * src.a + dst.r * keep, src.g * src.a + dst.g * keep, src.b * src.a + dst.b * keep,
               src.a + dst.a * keep};
        if (state_.depthWrite) {
            depth_[index] = z;
        }
    }

    const RasterState& state_;
    RectInt clip_;
    const FragmentProgram& program_;
    TextureSampler mainSampler_;
    std::size_t width_;
    std::span<Color> pixels_;
    std::span<float> depth_;
    std::span<std::uint8_t> stencil_;
};

} // namespace

void Rasterizer::DrawTriangles(RasterTarget& target, std::span<const RasterVertex> vertices,
                               std::span<const int> indices, const RasterState& state) {
    RectInt clip = target.viewport();
    if (state.scissor) {
        clip = Intersect(clip, *state.scissor);
    }
    if (clip.width <= 0 || clip.height <= 0) {
        return;
    }
    const TriangleDrawer drawer(target, state, clip);
    const auto count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            continue;
        }
        Triangle t{{&vertices[static_cast<std::size_t>(a)], &vertices[static_cast<std::size_t>(b)],
                    &vertices[static_cast<std::size_t>(c)]},
                   0,
                   {}};
        if (!Finite(t.v[0]->position) || !Finite(t.v[1]->position) || !Finite(t.v[2]->position)) {
            continue;
        }
        t.area = Edge(t.v[0]->position, t.v[1]->position, t.v[2]->position.x, t.v[2]->position.y);
        if (t.area == 0 || !std::isfinite(t.area)) {
            continue;
        }
        if (t.area < 0) {
            std::swap(t.v[1], t.v[2]);
            t.area = -t.area;
        }
        t.topLeft[0] = TopLeft(t.v[1]->position, t.v[2]->position);
        t.topLeft[1] = TopLeft(t.v[2]->position, t.v[0]->position);
        t.topLeft[2] = TopLeft(t.v[0]->position, t.v[1]->position);
        ++g_triangles;
        drawer.Draw(t);
    }
}

std::int64_t Rasterizer::pixelsShaded() {
    return g_pixelsShaded;
}

std::int64_t detail::TrianglesRasterized() {
    return g_triangles;
}

} // namespace engine
