#pragma once
// An engine with the effects layer registered, and a builder of baked animations in code: curves
// into the pool, bindings grouped by transform, target and setter as the baking tool groups them.
#include "Meter.h"
#include "engine/core/GameObject.h"
#include "engine/core/SerializedFields.h"
#include "fx/FxComponents.h"
#include "fx/animation/FastAnimation.h"
#include "fx/animation/FastAnimationManager.h"
#include "support/EngineFixture.h"
#include "support/RenderTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fxtest {

using FastAnimation::FastAnimationBinding;
using FastAnimation::PropertySetterType;
using FastAnimation::SerializedPropertyType;

struct FxTest : enginetest::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        enginetest::ResetRenderTables();
        Zor::RegisterFxComponents();
        engine::SerializedFields::Declare<Meter>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        enginetest::ResetRenderTables();
    }
    static FastAnimation::FastAnimationManager* TheManager() {
        return FastAnimation::FastAnimationManager::Existing();
    }
};

// A binding as the baking tool writes it: the mask from the curve indexes, validLength = animLength
// unless given.
inline FastAnimationBinding Binding(std::string key, std::vector<std::string> paths,
                                    SerializedPropertyType type, std::vector<int> curves, float animLength,
                                    float cycleOffset = -1.0f, float validLength = -1.0f) {
    FastAnimationBinding b;
    b.bindingKey = std::move(key);
    b.propertyPaths = std::move(paths);
    b.propertyType = type;
    b.animLength = animLength;
    b.cycleOffset = cycleOffset;
    b.validLength = validLength < 0.0f ? animLength : validLength;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i] != -1) {
            b.curvesMask |= 1 << i;
        }
    }
    b.curveIndexes = std::move(curves);
    return b;
}

// Adds a FastAnimation to `holder` (kept inactive until Play, so the data is in place before the
// animation's creation step) and groups what Add is given.
class AnimationBuilder {
public:
    explicit AnimationBuilder(engine::GameObject* holder) : holder_(holder) {
        holder->SetActive(false);
        animation_ = holder->AddComponent<FastAnimation::FastAnimation>();
    }

    int Curve(const engine::AnimationCurve& curve) {
        animation_->curvePool.push_back(curve);
        return static_cast<int>(animation_->curvePool.size()) - 1;
    }
    int Line(float t0, float v0, float t1, float v1) {
        return Curve(engine::AnimationCurve::Linear(t0, v0, t1, v1));
    }

    // The binding in the transform group of `trans`, the target group of `target`, the binding
    // group of `setter` (each made on first use, in order).
    AnimationBuilder& Add(engine::Transform* trans, engine::Object* target, PropertySetterType setter,
                          FastAnimationBinding binding) {
        auto& groups = animation_->transformGroups;
        auto tg =
            std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.transform.get() == trans; });
        if (tg == groups.end() || !trans) {
            tg = groups.insert(groups.end(), FastAnimation::FastAnimationTransformGroup{});
            tg->transform = trans;
        }
        auto target_ = std::find_if(tg->targetGroups.begin(), tg->targetGroups.end(),
                                    [&](auto& g) { return g.targetObject.get() == target; });
        if (target_ == tg->targetGroups.end()) {
            target_ =
                tg->targetGroups.insert(tg->targetGroups.end(), FastAnimation::FastAnimationTargetGroup{});
            target_->targetObject = target;
        }
        auto bg = std::find_if(target_->bindingGroups.begin(), target_->bindingGroups.end(),
                               [&](auto& g) { return g.setterType == setter; });
        if (bg == target_->bindingGroups.end()) {
            bg = target_->bindingGroups.insert(target_->bindingGroups.end(),
                                               FastAnimation::FastAnimationBindingGroup{});
            bg->setterType = setter;
        }
        bg->bindings.push_back(std::move(binding));
        return *this;
    }
    AnimationBuilder& AlwaysUpdate(engine::Transform* trans) {
        for (auto& g : animation_->transformGroups) {
            if (g.transform.get() == trans) {
                g.alwaysUpdate = true;
            }
        }
        return *this;
    }

    // Activates the holder: creation, then enabling (time 0).
    FastAnimation::FastAnimation* Play() {
        holder_->SetActive(true);
        return animation_;
    }
    FastAnimation::FastAnimation* animation() const { return animation_; }

private:
    engine::GameObject* holder_;
    FastAnimation::FastAnimation* animation_;
};

} // namespace fxtest
