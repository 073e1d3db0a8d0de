// The sizes of the bloom's work textures for a screen, including screens too small for a bloom.
#include "fx/post/BloomPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Zor {
namespace {

using Size = BloomPlan::Size;

struct PlanCase {
    std::string name;
    int width, height;
    float factor;
    std::optional<Size> first; // none: no bloom
    std::vector<Size> levels;
    float samplerScale;
};

class BloomPlanSizes : public ::testing::TestWithParam<PlanCase> {};

TEST_P(BloomPlanSizes, FirstTextureLevelsAndSamplerScale) {
    const PlanCase& c = GetParam();
    std::optional<BloomPlan> plan = BloomPlan::For(c.width, c.height, c.factor);
    ASSERT_EQ(plan.has_value(), c.first.has_value());
    if (!plan) {
        return;
    }
    EXPECT_EQ((Size{plan->width, plan->height}), *c.first);
    EXPECT_EQ(plan->levels, c.levels);
    EXPECT_NEAR(plan->samplerScale, c.samplerScale, 5e-4);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Screens, BloomPlanSizes,
    ::testing::Values(
        PlanCase{"Landscape1080",
                 1920,
                 1080,
                 0.25f,
                 Size{240, 135},
                 {{120, 67}, {60, 33}, {30, 16}, {15, 8}, {7, 4}, {3, 2}},
                 0.2884f},
        PlanCase{"Portrait1080",
                 1080,
                 1920,
                 0.25f,
                 Size{135, 240},
                 {{67, 120}, {33, 60}, {16, 30}, {8, 15}, {4, 7}, {2, 3}},
                 0.7034f},
        PlanCase{"Landscape720",
                 1280,
                 720,
                 0.25f,
                 Size{160, 90},
                 {{80, 45}, {40, 22}, {20, 11}, {10, 5}, {5, 2}},
                 0.4959f},
        // One iteration at least: h = 2 gives L = 0.
        PlanCase{"SmallestBloom", 16, 16, 0.25f, Size{2, 2}, {{1, 1}}, 0.25f},
        // Halving stops before a side would reach 0 pixels.
        PlanCase{"NarrowScreen", 100, 4000, 0.25f, Size{12, 500}, {{6, 250}, {3, 125}, {1, 62}}, 0.7329f},
        PlanCase{"TooSmallScreen", 8, 6, 0.25f, std::nullopt, {}, 0},
        PlanCase{"ZeroFactor", 1920, 1080, 0.0f, std::nullopt, {}, 0},
        PlanCase{"NegativeFactor", 1920, 1080, -1.0f, std::nullopt, {}, 0},
        PlanCase{"NotANumber", 1920, 1080, kNaN, std::nullopt, {}, 0},
        PlanCase{"EmptyScreen", 0, 0, 0.25f, std::nullopt, {}, 0}),
    [](const auto& info) { return info.param.name; });

TEST(BloomPlan, AHugeFactorStaysWithinTheScreen) {
    std::optional<BloomPlan> plan = BloomPlan::For(1280, 720, 1e30f);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->width, 1280);
    EXPECT_EQ(plan->height, 1280);
    EXPECT_EQ(plan->iterations(), 9);
    EXPECT_TRUE(std::isfinite(plan->samplerScale));
}

} // namespace
} // namespace Zor
