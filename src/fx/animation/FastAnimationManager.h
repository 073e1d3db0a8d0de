#pragma once
// Evaluates every enabled FastAnimation once per frame, late in the frame, and owns what all
// animations share: the pools of maps and property blocks, the field-registry setters by target
// type and binding key, and the current-item state the argument-less setters read.
//
// The manager lives on its own object "__FastAnimationManager", made on first use and kept
// across scene loads. Once it is destroyed (the application quits) Instance is null for the rest
// of the run and no animation is listed again. docs/effects.md describes the evaluation.
#include "engine/core/Component.h"
#include "engine/core/FieldValue.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "fx/animation/FastAnimation.h"
#include "fx/animation/FastAnimationBinding.h"
#include "fx/animation/FastAnimationBindingGroup.h"
#include "fx/animation/FastAnimationCallbacks.h"
#include "fx/animation/FastAnimationList.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FastAnimation {

class FastAnimationManager final : public engine::Behaviour {
    ZOR_OBJECT(FastAnimationManager, engine::Behaviour, "FastAnimation.FastAnimationManager")
public:
    // The manager, made on first use; null once the application is quitting.
    static FastAnimationManager* Instance();
    // The manager when it exists; never makes one.
    static FastAnimationManager* Existing();

    // At an animation's creation: maps from the pools, every group's target resolved.
    static void InitState(FastAnimation* animation);
    // At its destruction: out of the list, maps and property blocks back to the pools.
    static void UninitState(FastAnimation* animation);

    // Enabling: listed, visibility computed, evaluated at time 0 (and at the engine's time when
    // shared), then its clock advanced by the frame's time. Nothing when already listed.
    void AddToUpdateList(FastAnimation* animation);
    void RemoveFromUpdateList(FastAnimation* animation);
    const FastAnimationList& updatingAnimations() const { return updatingAnimations_; }

    void LateUpdate() override;
    void OnDestroy() override;

    // Evaluates one animation at time t (its transform, target and binding groups).
    static void Evaluate(FastAnimation& animation, float t);
    // The current binding's time step: whether it is applied in this pass. Sets s_BindingTime to
    // the binding's own time (a looping binding's time wrapped into its loop); the pass time
    // s_AnimTime stays as it is for the bindings that follow.
    static bool NeedUpdateBinding(FastAnimationBinding& binding);
    // The current binding's value slots from its curves at s_BindingTime.
    static void UpdateBindingValue(FastAnimationBinding& binding);
    // The value of curve `index` of the current animation at s_BindingTime; false (and `out`
    // unchanged) when the index names no curve.
    static bool EvaluateCurve(int index, float& out);
    // Visibility of each transform group, computed once when the animation is enabled.
    static void CheckVisible(FastAnimation& animation);

    // Back to the state of a fresh run (the fx module's engine shut-down).
    static void ResetState();

    // ---- shared state
    static inline engine::Ref<FastAnimationManager> m_Instance;
    static inline bool _applicationIsQuitting = false;
    static inline bool CheckActiveState = true; // transform groups under inactive objects are skipped
    static inline std::vector<std::unique_ptr<TransformBlockMap>> transToBlockPool;
    static inline std::vector<std::unique_ptr<TransformGroupMap>> transToGroupsPool;
    static inline std::vector<std::unique_ptr<engine::MaterialPropertyBlock>> propertyBlockPool;
    // Scratch boxes of the field-registry setters, used as a stack (a setter that sets off
    // another evaluation uses the slots above its own).
    static inline std::vector<engine::FieldValue> SharedobjectStack;
    static inline std::size_t SharedobjectTop = 0;
    // The field-registry setter of each target type and binding key; an empty setter remembers a
    // key whose building failed. A setter is only ever used on targets of the type it was built for.
    static inline std::map<std::pair<const engine::TypeInfo*, std::string>, NewDOSetter> ReflectedFieldInfos;

    // ---- current item, stored by the evaluation before each setter call
    static inline float s_AnimTime = 0.0f;    // the pass time
    static inline float s_BindingTime = 0.0f; // the current binding's own time
    static inline FastAnimation* s_AnimTarget = nullptr;
    static inline engine::Object* s_targetObject = nullptr;
    static inline FastAnimationBindingGroup* s_BindingGroup = nullptr;
    static inline FastAnimationBinding* s_Binding = nullptr;

private:
    static void ResolveBindingGroup(FastAnimation& animation, FastAnimationTransformGroup& transformGroup,
                                    FastAnimationTargetGroup& targetGroup, FastAnimationBindingGroup& group);
    static bool Visible(FastAnimation& animation, FastAnimationTransformGroup& group, int pass);

    FastAnimationList updatingAnimations_;
};

} // namespace FastAnimation
