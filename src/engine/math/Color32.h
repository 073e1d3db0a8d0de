#pragma once
// An 8-bit-per-channel colour.
//
// Conversions both ways are implicit, as in the engine. Float to byte is
// RoundToInt(Clamp01(c) * 255) for each channel (halves go to the even neighbour, NaN gives 0);
// byte to float is c / 255. == is exact.
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

private:
    // NaN counts as 0.
    static std::uint8_t ToByte(float c) {
        const float v = c > 0.0f ? Mathf::Min(c, 1.0f) : 0.0f;
        return static_cast<std::uint8_t>(Mathf::RoundToInt(v * 255.0f));
    }
};

} // namespace engine

// "RGBA(255, 0, 0, 255)"
template <> struct fmt::formatter<engine::Color32> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Color32& c, Ctx& ctx) const {
        return fmt::format_to(ctx.out(), "RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a);
    }
};
