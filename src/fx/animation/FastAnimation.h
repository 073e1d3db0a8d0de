#pragma once
// A baked keyframe animation: a pool of float curves and a tree of property bindings (transform
// groups, target groups, binding groups, bindings), evaluated once per frame by the
// FastAnimationManager while the component is enabled. The engine's calls drive it: creation
// (Awake) resolves the targets, enabling restarts it at time 0, disabling takes it out of the
// manager's list, destruction gives its pooled maps and property blocks back. docs/effects.md.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "fx/animation/AnimationClipInfo.h"
#include "fx/animation/FastAnimationList.h"
#include "fx/animation/FastAnimationTransformGroup.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace FastAnimation {

// By the transform's instance id.
using TransformBlockMap = std::unordered_map<int, engine::MaterialPropertyBlock*>;
using TransformGroupMap = std::unordered_map<int, FastAnimationTransformGroup*>;

class FastAnimation final : public engine::Behaviour {
    ZOR_OBJECT(FastAnimation, engine::Behaviour, "FastAnimation.FastAnimation")
public:
    bool shared = false; // runs on the engine's time, so all shared animations stay in phase
    std::string selfGUID;
    std::vector<engine::Ref<engine::Object>> objectPool;
    std::vector<engine::AnimationCurve> curvePool;
    std::vector<FastAnimationTransformGroup> transformGroups;
    float animTime = 0.0f; // own time since the animation was enabled
    // From the manager's pools while the animation lives.
    std::unique_ptr<TransformBlockMap> transToBlock;
    std::unique_ptr<TransformGroupMap> transToGroups;
    bool Berecorded = false;
    std::vector<AnimationClipInfo> AnimationClipInfos;

    // The property block the material bindings of `trans` use; `failBack` when it has none (or
    // before the animation started).
    engine::MaterialPropertyBlock* GetMaterialPropertyBlock(const engine::Transform* trans,
                                                            engine::MaterialPropertyBlock* failBack) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<FastAnimation>& f);

private:
    friend class FastAnimationList;
    FastAnimation* prev_ = nullptr;
    FastAnimation* next_ = nullptr;
    bool listed_ = false;
};

template <typename F> void FastAnimationList::ForEach(F&& visit) {
    FastAnimation* saved = cursor_;
    ++walking_;
    cursor_ = head_;
    while (FastAnimation* current = cursor_) {
        cursor_ = current->next_;
        visit(*current);
    }
    --walking_;
    cursor_ = saved;
}

} // namespace FastAnimation
