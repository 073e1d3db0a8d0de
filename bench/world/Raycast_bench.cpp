// Ray casts against 10,000 box colliders (a 100 x 100 grid of tiles, 10 units apart): a cast
// straight down onto one tile, as the fog-grid tool casts, and a cast along a row into a 10-entry
// buffer, as screen picking casts. Items are ray casts.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Physics.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr int kSide = 100;

struct Tiles {
    std::unique_ptr<engine::Engine> engine;
    Tiles() {
        engine::Log::SetEcho(false);
        engine = std::make_unique<engine::Engine>();
        auto* root = engine::GameObject::Create("tiles");
        for (int z = 0; z < kSide; ++z) {
            for (int x = 0; x < kSide; ++x) {
                auto* tile = engine::GameObject::Create("tile");
                tile->transform()->SetParent(root->transform());
                tile->transform()->SetLocalPosition({x * 10.0f, 0, z * 10.0f});
                tile->AddComponent<engine::BoxCollider>()->size = {8, 1, 8};
            }
        }
    }
};

void BM_RaycastDownOntoTheGrid(benchmark::State& state) {
    Tiles tiles;
    std::int64_t i = 0, hits = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(i % kSide) * 10, z = static_cast<float>((i / kSide) % kSide) * 10;
        ++i;
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(engine::Ray({x, 10, z}, engine::Vector3::down), hit) ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastDownOntoTheGrid)->Unit(benchmark::kMicrosecond);

void BM_RaycastAlongARowIntoTenHits(benchmark::State& state) {
    Tiles tiles;
    std::array<engine::RaycastHit, 10> buffer;
    std::int64_t i = 0, hits = 0;
    for (auto _ : state) {
        const float z = static_cast<float>(i++ % kSide) * 10;
        hits +=
            engine::Physics::RaycastNonAlloc(engine::Ray({-20, 0, z}, engine::Vector3::right), buffer, 1000);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hits/cast"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAlongARowIntoTenHits)->Unit(benchmark::kMicrosecond);

} // namespace
