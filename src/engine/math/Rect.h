#pragma once
// An axis-aligned rectangle: position (x, y) of the minimum corner, width and height.
//
// Setting one edge keeps the opposite edge where it is (SetXMin keeps xMax). Contains is
// half-open: the minimum edges are inside, the maximum edges are not. == is exact.
#include "engine/math/MathFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : Rect(position.x, position.y, size.x, size.y) {}

    static const Rect zero;

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    constexpr void SetXMin(float v) {
        const float keep = xMax();
        x = v;
        width = keep - x;
    }
    constexpr void SetYMin(float v) {
        const float keep = yMax();
        y = v;
        height = keep - y;
    }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    constexpr void SetMin(const Vector2& v) { SetXMin(v.x), SetYMin(v.y); }
    constexpr void SetMax(const Vector2& v) { SetXMax(v.x), SetYMax(v.y); }
    // Moves the rectangle, keeping its size.
    constexpr void SetPosition(const Vector2& v) { x = v.x, y = v.y; }
    constexpr void SetCenter(const Vector2& c) { x = c.x - width / 2.0f, y = c.y - height / 2.0f; }
    // Resizes about the minimum corner.
    constexpr void SetSize(const Vector2& s) { width = s.x, height = s.y; }

    constexpr bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // z is ignored.
    constexpr bool Contains(const Vector3& p) const { return Contains(Vector2{p.x, p.y}); }
    // True when the interiors intersect (touching edges do not overlap).
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    // The point at normalised coordinates (0..1 across each axis, clamped) of the rectangle.
    static constexpr Vector2 NormalizedToPoint(const Rect& r, const Vector2& normalized) {
        return {Mathf::Lerp(r.xMin(), r.xMax(), normalized.x), Mathf::Lerp(r.yMin(), r.yMax(), normalized.y)};
    }
    // The normalised coordinates (clamped to 0..1) of a point.
    static constexpr Vector2 PointToNormalized(const Rect& r, const Vector2& point) {
        return {Mathf::InverseLerp(r.xMin(), r.xMax(), point.x),
                Mathf::InverseLerp(r.yMin(), r.yMax(), point.y)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine

// "(x:0.00, y:0.00, width:1.00, height:1.00)"
template <> struct fmt::formatter<engine::Rect> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Rect& r, Ctx& ctx) const {
        using engine::detail::Printable;
        return fmt::format_to(ctx.out(), "(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})",
                              Printable(r.x, 2), Printable(r.y, 2), Printable(r.width, 2),
                              Printable(r.height, 2));
    }
};
