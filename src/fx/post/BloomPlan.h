#pragma once
// The sizes of one bloom pass over a screen of width x height with a work-size factor: the first
// work texture is the factor times half the screen (halves by integer division, products
// truncated), then `iterations` down-sample levels of integer halves.
//
// L = log2(h) - 1, n = trunc(L), iterations = n clamped to 1..16, and the shader's sampler scale
// (L + 0.5 - n) * 0.5 with the unclamped n. 1920 x 1080 at 0.25: 240 x 135, six levels (120 x 67
// ... 3 x 2), 0.288. No plan (a plain copy instead of the bloom) when the first work texture would
// be under 2 pixels on a side, or the factor is not a number; the levels stop before a halving
// that would leave 0 pixels.
#include <optional>
#include <vector>

namespace Zor {

struct BloomPlan {
    static constexpr int kMaxIterations = 16;
    struct Size {
        int width = 0;
        int height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };

    int width = 0;
    int height = 0;
    float samplerScale = 0;
    // Width and height of each down-sample level.
    std::vector<Size> levels;

    int iterations() const { return static_cast<int>(levels.size()); }

    static std::optional<BloomPlan> For(int screenWidth, int screenHeight, float factor);
};

} // namespace Zor
