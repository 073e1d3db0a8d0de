// The cost of an idle frame against its yardstick, a plain loop calling Update on the same
// components in the same order: beside it, and within each frame iteration (x_loop). The
// behaviours override Update only; the objects are at the root (depth 1) or in chains 8 deep.
// Target: the frame at most 2x the loop, linear up to 100k.
#include "SceneBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using enginebench::BuildScene;

// Each iteration also runs the yardstick loop, timed apart: the counter x_loop is the frame's time
// over the loop's, both measured in the same stretch of time, so that the load of the machine does
// not tilt the ratio.
void BM_IdleFrame(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    engine::Log::SetEcho(false);
    {
        engine::Engine engine;
        auto scene = BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        engine.Step(0); // Start everything
        clock::duration frames{}, loops{};
        for (auto _ : state) {
            const auto start = clock::now();
            engine.Step(1.0f / 60);
            const auto stepped = clock::now();
            for (engine::Behaviour* b : scene.behaviours) {
                b->Update();
            }
            benchmark::ClobberMemory();
            const auto looped = clock::now();
            frames += stepped - start;
            loops += looped - stepped;
            state.SetIterationTime(std::chrono::duration<double>(stepped - start).count());
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
        state.counters["x_loop"] =
            std::chrono::duration<double>(frames) / std::chrono::duration<double>(loops);
    }
    engine::Log::SetEcho(true);
}

void BM_PlainUpdateLoop(benchmark::State& state) {
    engine::Log::SetEcho(false);
    {
        engine::Engine engine;
        auto scene = BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        engine.Step(0);
        for (auto _ : state) {
            for (engine::Behaviour* b : scene.behaviours) {
                b->Update();
            }
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    engine::Log::SetEcho(true);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"behaviours", "depth"});
    for (int depth : {1, 8}) {
        for (int n : {1000, 10000, 100000}) {
            b->Args({n, depth});
        }
    }
    b->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_IdleFrame)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_PlainUpdateLoop)->Apply(Sizes);
