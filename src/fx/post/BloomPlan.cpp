#include "fx/post/BloomPlan.h"

#include <algorithm>
#include <cmath>

namespace Zor {

std::optional<BloomPlan> BloomPlan::For(int screenWidth, int screenHeight, float factor) {
    // Work sizes beyond the screen's make no sense; the bound keeps the truncation defined.
    const float limit = static_cast<float>(std::max({screenWidth, screenHeight, 2}));
    const float h = factor * static_cast<float>(screenHeight / 2);
    const float w = factor * static_cast<float>(screenWidth / 2);
    if (!(h >= 2.0f) || !(w >= 2.0f)) {
        return std::nullopt;
    }
    BloomPlan plan;
    plan.height = static_cast<int>(std::min(h, limit));
    plan.width = static_cast<int>(std::min(w, limit));
    const float l = std::log2(static_cast<float>(plan.height)) - 1.0f;
    const int n = static_cast<int>(l);
    plan.samplerScale = (l + 0.5f - static_cast<float>(n)) * 0.5f;
    const int iterations = std::clamp(n, 1, kMaxIterations);
    Size current{plan.width, plan.height};
    for (int k = 0; k < iterations; ++k) {
        Size next{current.width / 2, current.height / 2};
        if (next.width < 1 || next.height < 1) {
            break;
        }
        plan.levels.push_back(next);
        current = next;
    }
    return plan;
}

} // namespace Zor
