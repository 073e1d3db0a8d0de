// Hand-over throughput of RingBuffer between a producer thread and the benchmark (consumer) thread.
#include "base/RingBuffer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>

using Zor::RingBuffer;

namespace {

// The producer waits while the ring is full instead of pushing into it, so no warning lines are written.
template <typename T, typename Make> void HandOver(benchmark::State& state, Make make) {
    RingBuffer<T> ring(static_cast<int>(state.range(0)));
    std::atomic<bool> stop{false};
    std::thread producer([&] {
        while (!stop.load(std::memory_order_relaxed)) {
            if (ring.Full()) {
                continue;
            }
            ring.PushBack(make());
        }
    });
    std::int64_t items = 0;
    for (auto _ : state) {
        T item = ring.PopFront();
        while (item == T{}) {
            item = ring.PopFront();
        }
        benchmark::DoNotOptimize(item);
        ++items;
    }
    stop.store(true);
    producer.join();
    state.SetItemsProcessed(items);
}

void BM_RingHandOverInt(benchmark::State& state) {
    HandOver<int>(state, [] { return 1; });
}

void BM_RingHandOverUniquePtr(benchmark::State& state) {
    HandOver<std::unique_ptr<int>>(state, [] { return std::make_unique<int>(1); });
}

} // namespace

BENCHMARK(BM_RingHandOverInt)->Arg(16)->Arg(1024)->UseRealTime();
BENCHMARK(BM_RingHandOverUniquePtr)->Arg(1024)->UseRealTime();
