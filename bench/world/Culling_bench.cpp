// One frame's culling of 65,536 spheres (a 256 x 256 grid, 4 units apart, on the ground) seen by a
// camera that flies over them, turned down 30 degrees: the culling group's evaluation, the same
// through the culling service with a proxy per sphere, and, to compare, a plain loop over the same
// spheres that only tests them against the frustum. Items are spheres.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/world/CullingGroup.h"
#include "engine/world/Frustum.h"
#include "world/CullingManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSide = 256;
constexpr int kSpheres = kSide * kSide; // 65,536

struct World {
    std::unique_ptr<engine::Engine> engine;
    engine::Camera* camera = nullptr;
    World() {
        engine::Log::SetEcho(false);
        engine = std::make_unique<engine::Engine>();
        camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        camera->transform()->SetRotation(engine::Quaternion::Euler(30, 0, 0));
    }
    // The camera's place in frame i: sweeping across the grid and back.
    void Fly(std::int64_t i) {
        const float t = static_cast<float>(i % 512) / 511.0f;
        const float x = (t < 0.5f ? t * 2 : 2 - t * 2) * kSide * 4;
        camera->transform()->SetPosition({x, 40, static_cast<float>(i % 97) * 4});
    }
};

std::vector<engine::BoundingSphere> Grid() {
    std::vector<engine::BoundingSphere> spheres;
    spheres.reserve(kSpheres);
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            spheres.push_back({{x * 4.0f, 0, z * 4.0f}, 1.5f});
        }
    }
    return spheres;
}

void BM_CullingGroupEvaluate(benchmark::State& state) {
    World world;
    auto spheres = Grid();
    engine::CullingGroup group;
    group.SetTargetCamera(world.camera);
    group.SetBoundingSpheres(spheres);
    group.SetBoundingSphereCount(kSpheres);
    const float bands[] = {50, 100, 150, 300, 1000};
    group.SetBoundingDistances(bands);
    std::int64_t events = 0;
    group.SetStateChangedHandler([&](const engine::CullingGroupEvent&) { ++events; });
    std::int64_t frame = 0;
    for (auto _ : state) {
        world.Fly(frame++);
        group.Evaluate();
    }
    state.SetItemsProcessed(state.iterations() * kSpheres);
    state.counters["events/frame"] = static_cast<double>(events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CullingGroupEvaluate)->Unit(benchmark::kMicrosecond);

// A proxy that only counts what it hears.
struct CountingProxy final : Zor::ICulling {
    engine::Vector3 position;
    int index = -1;
    std::int64_t* heard = nullptr;
    int GetCullingIndex() const override { return index; }
    void SetCullingIndex(int i) override { index = i; }
    engine::Vector3 GetPosition() const override { return position; }
    float GetRadius() const override { return 1.5f; }
    void OnVisible(const engine::CullingGroupEvent&) override { ++*heard; }
    void OnInvisible(const engine::CullingGroupEvent&) override { ++*heard; }
    void OnDistanceChanged(const engine::CullingGroupEvent&) override { ++*heard; }
};

void BM_CullingServiceFrame(benchmark::State& state) {
    World world;
    auto* go = engine::GameObject::Create("culling");
    go->SetActive(false);
    auto* manager = go->AddComponent<Zor::CullingManager>();
    manager->_camera = world.camera;
    go->SetActive(true);
    std::int64_t heard = 0;
    const auto grid = Grid();
    std::vector<CountingProxy> proxies(kSpheres);
    for (int i = 0; i < kSpheres; ++i) {
        proxies[static_cast<std::size_t>(i)].position = grid[static_cast<std::size_t>(i)].position;
        proxies[static_cast<std::size_t>(i)].heard = &heard;
        manager->AddCullingProxy(proxies[static_cast<std::size_t>(i)]);
    }
    std::int64_t frame = 0;
    for (auto _ : state) {
        world.Fly(frame++);
        manager->cullingGroup()->Evaluate();
    }
    state.SetItemsProcessed(state.iterations() * kSpheres);
    state.counters["reactions/frame"] = static_cast<double>(heard) / static_cast<double>(state.iterations());
    engine::Object::DestroyImmediate(go);
}
BENCHMARK(BM_CullingServiceFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainFrustumLoop(benchmark::State& state) {
    World world;
    const auto spheres = Grid();
    std::int64_t frame = 0;
    std::int64_t visible = 0;
    for (auto _ : state) {
        world.Fly(frame++);
        const engine::Frustum frustum = engine::Frustum::Of(*world.camera);
        for (const auto& s : spheres) {
            visible += frustum.Intersects(s.position, s.radius) ? 1 : 0;
        }
        benchmark::DoNotOptimize(visible);
    }
    state.SetItemsProcessed(state.iterations() * kSpheres);
}
BENCHMARK(BM_PlainFrustumLoop)->Unit(benchmark::kMicrosecond);

} // namespace
