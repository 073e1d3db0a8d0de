#pragma once
// An axis-aligned rectangle of whole pixels: the minimum corner (x, y), width and height.
// Contains is half-open, as Rect's: x <= px < x + width.
namespace engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int xMin() const { return x; }
    constexpr int yMin() const { return y; }
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool Contains(int px, int py) const { return px >= x && px < xMax() && py >= y && py < yMax(); }

    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;
};

} // namespace engine
