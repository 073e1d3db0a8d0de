#include "engine/ui/graphics/ImageMesh.h"

#include "engine/core/Log.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

using Type = Image::ImageType;
using Method = Image::FillMethod;

constexpr float kEmpty = 1e-4f;

void AddQuad(VertexHelper& vh, const std::array<Vector2, 4>& pos, const std::array<Vector2, 4>& uv,
             Color32 c) {
    std::array<UIVertex, 4> quad;
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i].position = {pos[i].x, pos[i].y, 0};
        quad[i].color = c;
        quad[i].uv0 = {uv[i].x, uv[i].y, 0, 0};
    }
    vh.AddUIVertexQuad(quad);
}

void AddQuad(VertexHelper& vh, Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi, Color32 c) {
    AddQuad(
        vh, {Vector2{lo.x, lo.y}, Vector2{lo.x, hi.y}, Vector2{hi.x, hi.y}, Vector2{hi.x, lo.y}},
        {Vector2{uvLo.x, uvLo.y}, Vector2{uvLo.x, uvHi.y}, Vector2{uvHi.x, uvHi.y}, Vector2{uvHi.x, uvLo.y}},
        c);
}

Vector4 OuterUV(const ImageMeshParams& p) {
    return p.hasSprite ? p.outerUV : Vector4{0, 0, 1, 1};
}

// The rect shrunk to the sprite's aspect, the pivot kept in place.
Rect Aspect(const ImageMeshParams& p) {
    Rect r = p.rect;
    if (!p.preserveAspect || !p.hasSprite || p.spriteSize.x <= 0 || p.spriteSize.y <= 0 || r.width <= 0 ||
        r.height <= 0) {
        return r;
    }
    const float spriteRatio = p.spriteSize.x / p.spriteSize.y;
    const float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * p.pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * p.pivot.x;
        r.width = w;
    }
    return r;
}

struct Borders {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// The sprite's border in local units, scaled down per axis where it exceeds the rect.
Borders LocalBorders(const ImageMeshParams& p, const Rect& r) {
    const float ppu = p.pixelsPerUnit > 0 ? p.pixelsPerUnit : 1;
    Borders b{p.border.x / ppu, p.border.y / ppu, p.border.z / ppu, p.border.w / ppu};
    const float across = b.left + b.right;
    if (across > r.width && across > 0) {
        const float s = std::max(0.0f, r.width) / across;
        b.left *= s;
        b.right *= s;
    }
    const float up = b.bottom + b.top;
    if (up > r.height && up > 0) {
        const float s = std::max(0.0f, r.height) / up;
        b.bottom *= s;
        b.top *= s;
    }
    return b;
}

bool HasBorder(const ImageMeshParams& p) {
    return p.hasSprite && (p.border.x != 0 || p.border.y != 0 || p.border.z != 0 || p.border.w != 0);
}

void Simple(const ImageMeshParams& p, VertexHelper& vh) {
    const Rect r = Aspect(p);
    const Vector4 uv = OuterUV(p);
    AddQuad(vh, r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w}, p.color);
}

// The nine parts of a sliced sprite, rows bottom to top, each left to right; `centre` says
// whether the middle one is wanted.
void SlicedParts(const ImageMeshParams& p, const Rect& r, bool centre, VertexHelper& vh) {
    const Borders b = LocalBorders(p, r);
    const float xs[4] = {r.xMin(), r.xMin() + b.left, r.xMax() - b.right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.bottom, r.yMax() - b.top, r.yMax()};
    const float us[4] = {p.outerUV.x, p.innerUV.x, p.innerUV.z, p.outerUV.z};
    const float vs[4] = {p.outerUV.y, p.innerUV.y, p.innerUV.w, p.outerUV.w};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !centre) {
                continue;
            }
            if (xs[x + 1] - xs[x] < kEmpty || ys[y + 1] - ys[y] < kEmpty) {
                continue;
            }
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]},
                    p.color);
        }
    }
}

void Sliced(const ImageMeshParams& p, VertexHelper& vh) {
    if (!HasBorder(p)) {
        Simple(p, vh);
        return;
    }
    SlicedParts(p, p.rect, p.fillCenter, vh);
}

long long TileCount(float length, float tile) {
    const double n = std::ceil(static_cast<double>(length) / tile - 1e-4);
    return static_cast<long long>(std::clamp(n, 1.0, 1e9));
}

void Tiled(const ImageMeshParams& p, VertexHelper& vh) {
    if (!p.hasSprite) {
        Simple(p, vh);
        return;
    }
    const Rect& r = p.rect;
    const bool bordered = HasBorder(p);
    const Borders b = bordered ? LocalBorders(p, r) : Borders{};
    const float scale = std::max(1e-6f, p.pixelsPerUnit * p.pixelsPerUnitMultiplier);
    float tileW = std::max(0.001f, (p.spriteSize.x - p.border.x - p.border.z) / scale);
    float tileH = std::max(0.001f, (p.spriteSize.y - p.border.y - p.border.w) / scale);
    const float x0 = r.xMin() + b.left;
    const float x1 = r.xMax() - b.right;
    const float y0 = r.yMin() + b.bottom;
    const float y1 = r.yMax() - b.top;
    if (p.fillCenter && x1 - x0 >= kEmpty && y1 - y0 >= kEmpty) {
        long long nx = TileCount(x1 - x0, tileW);
        long long ny = TileCount(y1 - y0, tileH);
        if (nx * ny > ImageMesh::kMaxTiles) {
            const double factor =
                std::sqrt(static_cast<double>(nx) * static_cast<double>(ny) / ImageMesh::kMaxTiles);
            Log::Warning("Image '{0}': {1} tiles are too many; the tiles were made {2} times larger", p.name,
                         nx * ny, factor);
            tileW = static_cast<float>(tileW * factor);
            tileH = static_cast<float>(tileH * factor);
            nx = TileCount(x1 - x0, tileW);
            ny = TileCount(y1 - y0, tileH);
            while (nx * ny > ImageMesh::kMaxTiles) {
                tileW *= 1.01f;
                tileH *= 1.01f;
                nx = TileCount(x1 - x0, tileW);
                ny = TileCount(y1 - y0, tileH);
            }
        }
        const Vector4 uv = p.innerUV;
        for (long long j = 0; j < ny; ++j) {
            const float ty0 = y0 + static_cast<float>(j) * tileH;
            const float ty1 = j + 1 == ny ? y1 : ty0 + tileH;
            const float vFrac = std::min(1.0f, (ty1 - ty0) / tileH);
            for (long long i = 0; i < nx; ++i) {
                const float tx0 = x0 + static_cast<float>(i) * tileW;
                const float tx1 = i + 1 == nx ? x1 : tx0 + tileW;
                const float uFrac = std::min(1.0f, (tx1 - tx0) / tileW);
                AddQuad(vh, {tx0, ty0}, {tx1, ty1}, {uv.x, uv.y},
                        {uv.x + (uv.z - uv.x) * uFrac, uv.y + (uv.w - uv.y) * vFrac}, p.color);
            }
        }
    }
    if (bordered) {
        SlicedParts(p, r, false, vh);
    }
}

int Wrap(int origin, int count) {
    return ((origin % count) + count) % count;
}

// One quad of `r` (uv `uv`) filled from its corner `pivot` (0 bottom left, 1 top left, 2 top
// right, 3 bottom right) by `fill` of a quarter turn; see the header for the cut.
void RadialQuad(VertexHelper& vh, const Rect& r, const Vector4& uv, int pivot, bool clockwise, float fill,
                Color32 c) {
    if (fill <= 0) {
        return;
    }
    std::array<Vector2, 4> n{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
    const int next = (pivot + 1) % 4;
    const int opposite = (pivot + 2) % 4;
    const int previous = (pivot + 3) % 4;
    const int start = clockwise ? next : previous;
    const int end = clockwise ? previous : next;
    if (fill < 1) {
        const Vector2 corner = n[static_cast<std::size_t>(pivot)];
        const Vector2 a = n[static_cast<std::size_t>(start)] - corner;
        const Vector2 b = n[static_cast<std::size_t>(end)] - corner;
        const float angle = fill * Mathf::PI * 0.5f;
        if (angle <= Mathf::PI * 0.25f) {
            n[static_cast<std::size_t>(opposite)] = corner + a + b * std::tan(angle);
            n[static_cast<std::size_t>(end)] = corner;
        } else {
            n[static_cast<std::size_t>(end)] = corner + a * (std::cos(angle) / std::sin(angle)) + b;
        }
    }
    std::array<Vector2, 4> pos;
    std::array<Vector2, 4> uvs;
    for (std::size_t i = 0; i < 4; ++i) {
        pos[i] = {r.x + n[i].x * r.width, r.y + n[i].y * r.height};
        uvs[i] = {uv.x + n[i].x * (uv.z - uv.x), uv.y + n[i].y * (uv.w - uv.y)};
    }
    AddQuad(vh, pos, uvs, c);
}

// The part of `r` between normalised x and y bounds, with its uv.
std::pair<Rect, Vector4> Part(const Rect& r, const Vector4& uv, float nx0, float ny0, float nx1, float ny1) {
    const Rect part = Rect::MinMaxRect(r.x + nx0 * r.width, r.y + ny0 * r.height, r.x + nx1 * r.width,
                                       r.y + ny1 * r.height);
    const float du = uv.z - uv.x;
    const float dv = uv.w - uv.y;
    return {part, Vector4{uv.x + nx0 * du, uv.y + ny0 * dv, uv.x + nx1 * du, uv.y + ny1 * dv}};
}

struct RadialPart {
    float nx0, ny0, nx1, ny1; // normalised bounds in the rect
    int pivot;                // its corner at the fill's centre
};

void Filled(const ImageMeshParams& p, VertexHelper& vh) {
    if (p.fillAmount <= 0) {
        return;
    }
    const Rect r = Aspect(p);
    const Vector4 uv = OuterUV(p);
    const float f = std::min(1.0f, p.fillAmount);
    const Color32 c = p.color;
    switch (p.fillMethod) {
    case Method::Horizontal: {
        const auto [part, puv] =
            Wrap(p.fillOrigin, 2) == 0 ? Part(r, uv, 0, 0, f, 1) : Part(r, uv, 1 - f, 0, 1, 1);
        AddQuad(vh, part.min(), part.max(), {puv.x, puv.y}, {puv.z, puv.w}, c);
        return;
    }
    case Method::Vertical: {
        const auto [part, puv] =
            Wrap(p.fillOrigin, 2) == 0 ? Part(r, uv, 0, 0, 1, f) : Part(r, uv, 0, 1 - f, 1, 1);
        AddQuad(vh, part.min(), part.max(), {puv.x, puv.y}, {puv.z, puv.w}, c);
        return;
    }
    case Method::Radial90:
        RadialQuad(vh, r, uv, Wrap(p.fillOrigin, 4), p.fillClockwise, f, c);
        return;
    case Method::Radial180: {
        // Per origin (bottom, left, top, right): the halves in clockwise order.
        static constexpr RadialPart kHalves[4][2] = {
            {{0, 0, 0.5f, 1, 3}, {0.5f, 0, 1, 1, 0}},
            {{0, 0.5f, 1, 1, 0}, {0, 0, 1, 0.5f, 1}},
            {{0.5f, 0, 1, 1, 1}, {0, 0, 0.5f, 1, 2}},
            {{0, 0, 1, 0.5f, 2}, {0, 0.5f, 1, 1, 3}},
        };
        const auto& halves = kHalves[Wrap(p.fillOrigin, 4)];
        for (int i = 0; i < 2; ++i) {
            const RadialPart& h = halves[p.fillClockwise ? i : 1 - i];
            const auto [part, puv] = Part(r, uv, h.nx0, h.ny0, h.nx1, h.ny1);
            RadialQuad(vh, part, puv, h.pivot, p.fillClockwise, Mathf::Clamp01(f * 2 - static_cast<float>(i)),
                       c);
        }
        return;
    }
    case Method::Radial360: {
        // The quadrants bottom left, top left, top right, bottom right (a clockwise turn), and the
        // one each origin (bottom, right, top, left) starts in.
        static constexpr RadialPart kQuadrants[4] = {
            {0, 0, 0.5f, 0.5f, 2}, {0, 0.5f, 0.5f, 1, 3}, {0.5f, 0.5f, 1, 1, 0}, {0.5f, 0, 1, 0.5f, 1}};
        static constexpr int kFirst[4] = {0, 3, 2, 1};
        const int first = kFirst[Wrap(p.fillOrigin, 4)];
        for (int i = 0; i < 4; ++i) {
            const int q = p.fillClockwise ? (first + i) % 4 : (first + 3 - i + 4) % 4;
            const RadialPart& h = kQuadrants[q];
            const auto [part, puv] = Part(r, uv, h.nx0, h.ny0, h.nx1, h.ny1);
            RadialQuad(vh, part, puv, h.pivot, p.fillClockwise, Mathf::Clamp01(f * 4 - static_cast<float>(i)),
                       c);
        }
        return;
    }
    }
}

// Local coordinate `f` from the rect's lower edge on one axis -> sprite pixels on that axis.
float MapAxis(const ImageMeshParams& p, float f, float size, float spritePx, float borderMin, float borderMax,
              float localMin, float localMax) {
    const bool linear =
        p.type == Type::Simple || p.type == Type::Filled || (p.type == Type::Sliced && !HasBorder(p));
    if (linear) {
        return size > 0 ? f / size * spritePx : 0;
    }
    // Sliced with a border, or tiled: the border parts stretch, the centre stretches or repeats.
    const float inner = spritePx - borderMin - borderMax;
    if (f < localMin) {
        return localMin > 0 ? f / localMin * borderMin : 0;
    }
    if (f > size - localMax) {
        return localMax > 0 ? spritePx - (size - f) / localMax * borderMax : spritePx;
    }
    const float centre = size - localMin - localMax;
    if (p.type == Type::Tiled) {
        const float tile =
            std::max(0.001f, inner / std::max(1e-6f, p.pixelsPerUnit * p.pixelsPerUnitMultiplier));
        return borderMin + std::fmod(f - localMin, tile) / tile * inner;
    }
    return borderMin + (centre > 0 ? (f - localMin) / centre * inner : 0);
}

} // namespace

void ImageMesh::Build(const ImageMeshParams& p, VertexHelper& vh) {
    vh.Clear();
    switch (p.type) {
    case Type::Simple:
        Simple(p, vh);
        return;
    case Type::Sliced:
        Sliced(p, vh);
        return;
    case Type::Tiled:
        Tiled(p, vh);
        return;
    case Type::Filled:
        Filled(p, vh);
        return;
    }
}

std::optional<Vector2> ImageMesh::SpritePixelAt(const ImageMeshParams& p, const Vector2& local) {
    if (!p.hasSprite) {
        return std::nullopt;
    }
    const Rect r = p.type == Type::Simple || p.type == Type::Filled ? Aspect(p) : p.rect;
    if (!r.Contains(local)) {
        return std::nullopt;
    }
    const Borders b = HasBorder(p) ? LocalBorders(p, r) : Borders{};
    const float x =
        MapAxis(p, local.x - r.x, r.width, p.spriteSize.x, p.border.x, p.border.z, b.left, b.right);
    const float y =
        MapAxis(p, local.y - r.y, r.height, p.spriteSize.y, p.border.y, p.border.w, b.bottom, b.top);
    return Vector2{std::clamp(x, 0.0f, std::max(0.0f, p.spriteSize.x - 1e-3f)),
                   std::clamp(y, 0.0f, std::max(0.0f, p.spriteSize.y - 1e-3f))};
}

} // namespace engine
