// The console's message ring: its capacity, and one producer against one consumer.
#include "platform/remotedebug/RingBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using VemoRemoteDebug::RingBuffer;

TEST(RemoteDebugRing, HoldsItsWholeCapacityAndDropsTheNext) {
    RingBuffer<std::string> ring(8192);
    for (int i = 0; i < 8192; ++i) {
        ASSERT_TRUE(ring.Enqueue(std::to_string(i)));
    }
    EXPECT_FALSE(ring.Enqueue("dropped"));
    EXPECT_EQ(ring.Count(), 8192);
    EXPECT_EQ(*ring.Dequeue(), "0");
    EXPECT_TRUE(ring.Enqueue("8192"));
    std::string last;
    while (auto item = ring.Dequeue()) {
        last = *item;
    }
    EXPECT_EQ(last, "8192");
    EXPECT_FALSE(ring.Dequeue());
}

TEST(RemoteDebugRing, OneProducerAndOneConsumerKeepEveryItemInOrder) {
    constexpr int kItems = 200000;
    RingBuffer<std::string> ring(64);
    std::thread producer([&] {
        for (int i = 0; i < kItems;) {
            if (ring.Enqueue(std::to_string(i))) {
                ++i;
            } else {
                std::this_thread::yield();
            }
        }
    });
    int expected = 0;
    while (expected < kItems) {
        if (auto item = ring.Dequeue()) {
            ASSERT_EQ(*item, std::to_string(expected));
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    producer.join();
    EXPECT_EQ(ring.Count(), 0);
}

} // namespace
