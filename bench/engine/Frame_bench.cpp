// The cost of an idle frame against its yardstick, a plain loop calling Update on the same
// components in the same order. The behaviours override Update only; the objects are at the root
// (depth 1) or in chains 8 deep. Target: the frame at most 2x the loop, linear up to 100k.
#include "SceneBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

namespace {

using enginebench::BuildScene;

void BM_IdleFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    {
        engine::Engine engine;
        BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        engine.Step(0); // Start everything
        for (auto _ : state) {
            engine.Step(1.0f / 60);
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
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

BENCHMARK(BM_IdleFrame)->Apply(Sizes);
BENCHMARK(BM_PlainUpdateLoop)->Apply(Sizes);
