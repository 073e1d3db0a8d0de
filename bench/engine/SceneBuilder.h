#pragma once
// Scenes of many small behaviours for the frame and destruction benchmarks: `behaviours` Idle
// components, ten to an object, the objects either at the root (depth 1) or in chains of `depth`
// objects, each the child of the one before.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace enginebench {

// Overrides Update only, as most game components do.
struct Idle final : engine::Behaviour {
    ZOR_OBJECT(Idle, engine::Behaviour, "Bench.Idle")
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

constexpr int kPerObject = 10;

struct Scene {
    std::vector<engine::GameObject*> objects;
    std::vector<engine::Behaviour*> behaviours; // creation order
};

inline Scene BuildScene(int behaviours, int depth) {
    Scene scene;
    engine::GameObject* parent = nullptr;
    for (int o = 0; o < behaviours / kPerObject; ++o) {
        engine::GameObject* go = engine::GameObject::Create("Object");
        if (o % depth != 0) {
            go->transform()->SetParent(parent->transform(), false);
        }
        parent = go;
        scene.objects.push_back(go);
        for (int c = 0; c < kPerObject; ++c) {
            scene.behaviours.push_back(go->AddComponent<Idle>());
        }
    }
    return scene;
}

} // namespace enginebench
