// The per-layer sorting-order and camera-depth allocators on their own.
#include "engine/core/Log.h"
#include "ui/PanelDepthAllocator.h"
#include "ui/PanelSortingOrderAllocator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zor {
namespace {

using Orders = std::vector<int>;

// One step of a sequence: "top" allocates (expecting `value`), "free" frees `value`.
struct OrderStep {
    std::string op;
    int value;
    Orders after;
};

struct OrderCase {
    std::string name;
    std::vector<OrderStep> steps;
};

class SortingOrderSequence : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SortingOrderSequence, HoldsTheOrdersAscending) {
    PanelSortingOrderAllocator allocator;
    for (const OrderStep& step : GetParam().steps) {
        if (step.op == "top") {
            EXPECT_EQ(allocator.AllocTop(), step.value) << step.op << " " << step.value;
        } else if (step.op == "free") {
            allocator.Free(step.value);
        } else {
            allocator.Hold(step.value);
        }
        EXPECT_EQ(allocator.usedOrders(), step.after) << step.op << " " << step.value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SortingOrderSequence,
    ::testing::Values(
        OrderCase{"ThreeInTurn", {{"top", 50, {50}}, {"top", 100, {50, 100}}, {"top", 150, {50, 100, 150}}}},
        OrderCase{"GapsStay",
                  {{"top", 50, {50}},
                   {"top", 100, {50, 100}},
                   {"top", 150, {50, 100, 150}},
                   {"free", 100, {50, 150}},
                   {"top", 200, {50, 150, 200}}}},
        OrderCase{"ReTopTheTopmost",
                  {{"top", 50, {50}}, {"top", 100, {50, 100}}, {"free", 100, {50}}, {"top", 100, {50, 100}}}},
        OrderCase{
            "ReTopTheLowest",
            {{"top", 50, {50}}, {"top", 100, {50, 100}}, {"free", 50, {100}}, {"top", 150, {100, 150}}}},
        OrderCase{"FreeingAnAbsentOrder", {{"top", 50, {50}}, {"free", 75, {50}}, {"free", 0, {50}}}},
        OrderCase{"FreeRemovesOneOfEqualEntries",
                  {{"top", 50, {50}}, {"hold", 50, {50, 50}}, {"free", 50, {50}}, {"top", 100, {50, 100}}}},
        OrderCase{"HoldKeepsAscending",
                  {{"top", 50, {50}}, {"top", 100, {50, 100}}, {"hold", 75, {50, 75, 100}}}}),
    [](const auto& info) { return info.param.name; });

TEST(PanelDepthAllocator, CountsInTenthsAboveTheStartAndLogsEachStep) {
    engine::LogCapture log;
    PanelDepthAllocator allocator(100);
    EXPECT_EQ(allocator.AllocTopDepth(), 101);
    EXPECT_EQ(allocator.AllocTopDepth(), 102);
    allocator.FreeDepth(101);
    EXPECT_EQ(allocator.usedDepth(), (std::vector<int>{102}));
    allocator.FreeDepth(100); // the bottom: nothing held there
    EXPECT_EQ(allocator.usedDepth(), (std::vector<int>{102}));
    EXPECT_EQ(allocator.AllocTopDepth(), 103);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AllocTopDepth:101"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AllocTopDepth:102"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "FreeDepth:101"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "FreeDepth:100"));
    EXPECT_EQ(allocator.GetStartDepth(), 100);
}

} // namespace
} // namespace Zor
