#pragma once
// An axis-aligned box given by its center and extents (half its size).
// Contains and Intersects include the faces.
#include "engine/math/MathFormat.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, as the engine's constructor does.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(const Vector3& s) { extents = s * 0.5f; }
    constexpr void SetMinMax(const Vector3& mn, const Vector3& mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }

    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr void Encapsulate(const Vector3& p) {
        SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
    }
    constexpr void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    constexpr bool Intersects(const Bounds& b) const {
        const Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }

    // True when the ray's line meets the box at or ahead of the origin. distance is where the
    // ray enters the box: negative when the origin lies inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float unused = 0.0f;
        return IntersectRay(ray, unused);
    }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

} // namespace engine

// "Center: (0.0, 0.0, 0.0), Extents: (0.5, 0.5, 0.5)"
template <> struct fmt::formatter<engine::Bounds> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Bounds& b, Ctx& ctx) const {
        return fmt::format_to(ctx.out(), "Center: {}, Extents: {}", b.center, b.extents);
    }
};
