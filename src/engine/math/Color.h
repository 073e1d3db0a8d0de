#pragma once
// A linear float colour (r, g, b, a), usually in [0, 1] but not clamped.
//
// == is approximate, as Vector4's ==: the squared length of the difference is below 1e-10.
#include "engine/math/MathFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <stdexcept>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow; // the engine's warm yellow (1, 0.92, 0.016)
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    constexpr float operator[](int i) const {
        switch (i) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Invalid Color index!");
        }
    }

    // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // r, g and b through Mathf::GammaToLinearSpace / LinearToGammaSpace; alpha kept.
    Color linear() const;
    Color gamma() const;

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& c, float d) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
    friend constexpr Color operator*(float d, const Color& c) { return c * d; }
    friend constexpr Color operator/(const Color& c, float d) { return {c.r / d, c.g / d, c.b / d, c.a / d}; }
    friend constexpr bool operator==(const Color& x, const Color& y) {
        return static_cast<Vector4>(x) == static_cast<Vector4>(y);
    }

    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine

// "RGBA(1.000, 0.000, 0.000, 1.000)"
template <> struct fmt::formatter<engine::Color> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Color& c, Ctx& ctx) const {
        using engine::detail::Printable;
        return fmt::format_to(ctx.out(), "RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", Printable(c.r, 3),
                              Printable(c.g, 3), Printable(c.b, 3), Printable(c.a, 3));
    }
};
