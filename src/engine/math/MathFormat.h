#pragma once
// Shared pieces of the fmt formatters of the math types.
//
// The types print as the engine prints them: a fixed number of decimals per type and no
// format spec of their own ("{}" only; anything else is a format error at compile time).
// A value that rounds to zero at the printed precision prints without a sign, so
// -0.00001 reads "0.0", not "-0.0".
#include <fmt/format.h>

#include <cmath>

namespace engine::detail {

struct MathFormatter {
    constexpr auto parse(fmt::format_parse_context& ctx) {
        auto it = ctx.begin();
        if (it != ctx.end() && *it != '}') {
            throw fmt::format_error("math values take no format spec");
        }
        return it;
    }
};

// The value as it should be handed to a "{:.Nf}" field with decimals N.
inline float Printable(float v, int decimals) {
    const float halfUnit = 0.5f * std::pow(10.0f, static_cast<float>(-decimals));
    return std::fabs(v) < halfUnit ? 0.0f : v;
}

} // namespace engine::detail
