#include "base/RingBuffer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

using engine::Log;
using engine::LogType;
using Zor::RingBuffer;

namespace {

// Written by the producer before the push; the consumer reading it checks that the slot contents travel
// with the index.
struct Item {
    int sequence;
    int check;
};

constexpr int kItems = 100000;

} // namespace

TEST(RingBufferHandOver, OneProducerOneConsumerSeeEveryItemInOrder) {
    Log::SetEcho(false);
    const LogType filter = Log::Filter();
    Log::SetFilter(LogType::Error); // a small ring is full often; the producer just retries
    RingBuffer<std::unique_ptr<Item>> ring(8);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);

    bool producerFinished = false;
    std::thread producer([&] {
        for (int i = 0; i < kItems; ++i) {
            auto item = std::make_unique<Item>(Item{i, i * 7 + 1});
            while (!ring.PushBack(std::move(item))) {
                if (std::chrono::steady_clock::now() > deadline) {
                    return;
                }
                std::this_thread::yield();
            }
        }
        producerFinished = true;
    });

    int received = 0;
    int outOfOrder = 0;
    int corrupted = 0;
    while (received < kItems && std::chrono::steady_clock::now() < deadline) {
        std::unique_ptr<Item> item = ring.PopFront();
        if (!item) {
            std::this_thread::yield();
            continue;
        }
        outOfOrder += item->sequence != received;
        corrupted += item->check != item->sequence * 7 + 1;
        ++received;
    }
    producer.join();
    Log::SetFilter(filter);

    EXPECT_TRUE(producerFinished);
    EXPECT_EQ(received, kItems);
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(corrupted, 0);
    EXPECT_TRUE(ring.Empty());
    EXPECT_EQ(ring.PopFront(), nullptr);
}
