#include "base/RingBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using engine::Log;
using engine::LogCapture;
using engine::LogType;
using Zor::RingBuffer;

namespace {

constexpr const char* kFull = "RingBuffer:RingBuffer Is Full !!!";

struct RingBufferTest : ::testing::Test {
    void SetUp() override { Log::SetEcho(false); }
};

} // namespace

TEST_F(RingBufferTest, CapacityFourRefusesFourthPushUntilOnePop) {
    LogCapture capture;
    RingBuffer<std::string> ring(4);
    EXPECT_TRUE(ring.PushBack("a"));
    EXPECT_TRUE(ring.PushBack("b"));
    EXPECT_TRUE(ring.PushBack("c"));
    EXPECT_EQ(capture.Count(LogType::Warning), 0u);

    EXPECT_TRUE(ring.Full());
    EXPECT_FALSE(ring.PushBack("d"));
    EXPECT_TRUE(capture.Contains(LogType::Warning, kFull));
    EXPECT_EQ(ring.Size(), 3);

    EXPECT_EQ(ring.PopFront(), "a");
    EXPECT_TRUE(ring.PushBack("e"));
    EXPECT_EQ(ring.Size(), 3);
    EXPECT_EQ(ring.PopFront(), "b");
    EXPECT_EQ(ring.PopFront(), "c");
    EXPECT_EQ(ring.PopFront(), "e");
    EXPECT_TRUE(ring.Empty());
}

TEST_F(RingBufferTest, EmptyPopGivesDefaultAndLeavesIndexes) {
    RingBuffer<std::shared_ptr<int>> ring(4);
    EXPECT_EQ(ring.PopFront(), nullptr);
    EXPECT_EQ(ring.PopFront(), nullptr);
    EXPECT_TRUE(ring.Empty());
    EXPECT_EQ(ring.Size(), 0);
    // Had an empty pop moved head, the ring would now count phantom items or refuse pushes early.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ring.PushBack(std::make_shared<int>(i)));
    }
    EXPECT_EQ(ring.Size(), 3);
    EXPECT_EQ(*ring.PopFront(), 0);
}

TEST_F(RingBufferTest, PoppedSlotKeepsNoReference) {
    RingBuffer<std::shared_ptr<int>> ring(4);
    auto item = std::make_shared<int>(7);
    ring.PushBack(item);
    EXPECT_EQ(item.use_count(), 2);
    ring.PopFront();
    EXPECT_EQ(item.use_count(), 1);
}

TEST_F(RingBufferTest, MoveOnlyItemsAndRefusedItemStaysWithCaller) {
    RingBuffer<std::unique_ptr<int>> ring(2);
    EXPECT_TRUE(ring.PushBack(std::make_unique<int>(1)));
    auto refused = std::make_unique<int>(2);
    EXPECT_FALSE(ring.PushBack(std::move(refused)));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(*refused, 2);
    EXPECT_EQ(*ring.PopFront(), 1);
    EXPECT_EQ(ring.PopFront(), nullptr);
}

// A ring of n slots holds n - 1 items. Each fill and drain leaves head and tail n - 1 further on, so the
// rounds start at every offset of the ring.
TEST_F(RingBufferTest, HoldsOneLessThanCapacityAcrossWrapArounds) {
    LogCapture capture;
    for (int capacity : {1, 2, 3, 4, 1024}) {
        SCOPED_TRACE(capacity);
        RingBuffer<int> ring(capacity);
        int pushed = 0;
        int popped = 0;
        for (int round = 0; round < capacity + 1; ++round) {
            for (int i = 0; i < capacity - 1; ++i) {
                ASSERT_TRUE(ring.PushBack(pushed++));
            }
            EXPECT_EQ(ring.Size(), capacity - 1);
            EXPECT_TRUE(ring.Full());
            EXPECT_FALSE(ring.PushBack(-1));
            for (int i = 0; i < capacity - 1; ++i) {
                ASSERT_EQ(ring.PopFront(), popped++);
            }
            EXPECT_TRUE(ring.Empty());
        }
    }
}

TEST_F(RingBufferTest, CapacityBelowOneIsRejected) {
    EXPECT_THROW(RingBuffer<int>(0), std::invalid_argument);
    EXPECT_THROW(RingBuffer<int>(-5), std::invalid_argument);
}
