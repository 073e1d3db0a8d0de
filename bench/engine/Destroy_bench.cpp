// Destroying every behaviour of a scene in one frame (Destroy on each component, then the frame
// that runs the deferred destructions), every object in one frame, and Engine::Quit with the
// whole scene alive. Target: linear in the number of behaviours. The scene is built outside the
// timing.
#include "SceneBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using enginebench::BuildScene;

void BM_DestroyEveryComponent(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        auto scene = BuildScene(static_cast<int>(state.range(0)), 1);
        engine->Step(0);
        state.ResumeTiming();
        for (engine::Behaviour* b : scene.behaviours) {
            engine::Object::Destroy(b);
        }
        engine->Step(1.0f / 60);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Log::SetEcho(true);
}

void BM_DestroyEveryObject(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        auto scene = BuildScene(static_cast<int>(state.range(0)), 1);
        engine->Step(0);
        state.ResumeTiming();
        for (engine::GameObject* go : scene.objects) {
            engine::Object::Destroy(go);
        }
        engine->Step(1.0f / 60);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Log::SetEcho(true);
}

void BM_EngineQuit(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        BuildScene(static_cast<int>(state.range(0)), 1);
        engine->Step(0);
        state.ResumeTiming();
        engine->Quit();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Log::SetEcho(true);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("behaviours")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_DestroyEveryComponent)->Apply(Sizes);
BENCHMARK(BM_DestroyEveryObject)->Apply(Sizes);
BENCHMARK(BM_EngineQuit)->Apply(Sizes);
