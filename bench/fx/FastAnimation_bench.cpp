// One frame of 1,000 baked animations with 20 bindings each (placement, material property-block
// values and light fields through the field registry), beside a hand-written loop that evaluates
// the same curves and sets the same values. The ratio of the two times is the player's overhead.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Shader.h"
#include "fx/FxComponents.h"
#include "fx/animation/FastAnimation.h"
#include "fx/animation/FastAnimationManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using FastAnimation::FastAnimationBinding;
using FastAnimation::PropertySetterType;
using K = FastAnimation::SerializedPropertyType;

constexpr int kAnimations = 1000;
constexpr int kFloats = 14; // material floats; with colour, placement (3) and light (2): 20 bindings
constexpr float kDt = 1.0f / 60;

// Looping curves, so every binding is applied in every frame.
std::vector<engine::AnimationCurve> Curves() {
    std::vector<engine::AnimationCurve> curves;
    for (int i = 0; i < 8; ++i) {
        curves.push_back(engine::AnimationCurve({{0, 0, 0, 1.0f + i}, {1, 1.0f + i, 0, 0}, {2, 0, -1, 0}}));
    }
    return curves;
}

FastAnimationBinding Looping(std::string key, std::vector<std::string> paths, K type,
                             std::vector<int> curves) {
    FastAnimationBinding b;
    b.bindingKey = std::move(key);
    b.propertyPaths = std::move(paths);
    b.propertyType = type;
    b.animLength = 2;
    b.cycleOffset = 0;
    b.validLength = 2;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        b.curvesMask |= 1 << i;
    }
    b.curveIndexes = std::move(curves);
    return b;
}

struct Scene {
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::GameObject*> objects;
    std::vector<int> floatIds;
    int colorId = engine::Shader::PropertyToID("_Color");

    Scene() {
        engine::Log::SetEcho(false);
        engine::RegisterRenderComponents();
        Zor::RegisterFxComponents();
        engine = std::make_unique<engine::Engine>();
        for (int f = 0; f < kFloats; ++f) {
            floatIds.push_back(engine::Shader::PropertyToID("_F" + std::to_string(f)));
        }
    }

    // Objects with a renderer and a light; with `animated`, a FastAnimation over both.
    void Build(bool animated) {
        for (int i = 0; i < kAnimations; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Effect" + std::to_string(i));
            auto* renderer = go->AddComponent<engine::MeshRenderer>();
            auto* light = go->AddComponent<engine::Light>();
            objects.push_back(go);
            if (!animated) {
                continue;
            }
            go->SetActive(false);
            auto* a = go->AddComponent<FastAnimation::FastAnimation>();
            a->curvePool = Curves();
            FastAnimation::FastAnimationTransformGroup group;
            group.transform = go->transform();
            auto target = [&](engine::Object* object, PropertySetterType setter,
                              std::vector<FastAnimationBinding> bindings) {
                FastAnimation::FastAnimationTargetGroup t;
                t.targetObject = object;
                FastAnimation::FastAnimationBindingGroup g;
                g.setterType = setter;
                g.bindings = std::move(bindings);
                t.bindingGroups.push_back(std::move(g));
                group.targetGroups.push_back(std::move(t));
            };
            target(go->transform(), PropertySetterType::Transform,
                   {Looping("pos", {"m_LocalPosition"}, K::Vector3, {0, 1, 2}),
                    Looping("euler", {"m_LocalEulerAnglesHint"}, K::Vector3, {-1, 3, -1}),
                    Looping("scale", {"m_LocalScale"}, K::Vector3, {4, 4, 4})});
            std::vector<FastAnimationBinding> material{
                Looping("color", {"material", "_Color"}, K::Color, {0, 1, 2, 3})};
            for (int f = 0; f < kFloats; ++f) {
                material.push_back(Looping("f", {"material", "_F" + std::to_string(f)}, K::Float, {f % 8}));
            }
            target(renderer, PropertySetterType::Material, std::move(material));
            target(light, PropertySetterType::Default,
                   {Looping("Light/intensity", {"intensity"}, K::Float, {5}),
                    Looping("Light/color", {"color"}, K::Color, {6, 7, -1, -1})});
            a->transformGroups.push_back(std::move(group));
            go->SetActive(true);
        }
        engine->Step(kDt); // the manager's first frame
    }
};

void BM_FastAnimationFrame(benchmark::State& state) {
    Scene scene;
    scene.Build(true);
    FastAnimation::FastAnimationManager* manager = FastAnimation::FastAnimationManager::Existing();
    for (auto _ : state) {
        manager->LateUpdate();
    }
    state.counters["bindings"] = kAnimations * 20;
    state.SetItemsProcessed(state.iterations() * kAnimations * 20);
}
BENCHMARK(BM_FastAnimationFrame)->Unit(benchmark::kMicrosecond);

// The same values by hand: the curves at each object's own time, set straight on the objects.
void BM_HandWrittenFrame(benchmark::State& state) {
    Scene scene;
    scene.Build(false);
    // Each object its own curves, as each animation has its own pool.
    const std::vector<std::vector<engine::AnimationCurve>> pools(kAnimations, Curves());
    std::vector<float> times(kAnimations, 0.0f);
    engine::MaterialPropertyBlock block;
    for (auto _ : state) {
        for (int i = 0; i < kAnimations; ++i) {
            float& t = times[static_cast<std::size_t>(i)];
            const auto& curves = pools[static_cast<std::size_t>(i)];
            const float local = t > 2 ? std::fmod(t, 2.0f) : t;
            engine::GameObject* go = scene.objects[static_cast<std::size_t>(i)];
            engine::Transform* tr = go->transform();
            tr->SetLocalPosition(
                {curves[0].Evaluate(local), curves[1].Evaluate(local), curves[2].Evaluate(local)});
            const engine::Vector3 euler = tr->localEulerAngles();
            tr->SetLocalEulerAngles({euler.x, curves[3].Evaluate(local), euler.z});
            const float s = curves[4].Evaluate(local);
            tr->SetLocalScale({s, s, s});
            auto* renderer = go->GetComponent<engine::MeshRenderer>();
            renderer->GetPropertyBlock(block);
            block.SetColor(scene.colorId, {curves[0].Evaluate(local), curves[1].Evaluate(local),
                                           curves[2].Evaluate(local), curves[3].Evaluate(local)});
            for (int f = 0; f < kFloats; ++f) {
                block.SetFloat(scene.floatIds[static_cast<std::size_t>(f)],
                               curves[static_cast<std::size_t>(f % 8)].Evaluate(local));
            }
            renderer->SetPropertyBlock(block);
            auto* light = go->GetComponent<engine::Light>();
            light->intensity = curves[5].Evaluate(local);
            light->color.r = curves[6].Evaluate(local);
            light->color.g = curves[7].Evaluate(local);
            t += kDt;
        }
        benchmark::ClobberMemory();
    }
    state.counters["bindings"] = kAnimations * 20;
    state.SetItemsProcessed(state.iterations() * kAnimations * 20);
}
BENCHMARK(BM_HandWrittenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
