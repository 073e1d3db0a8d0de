#include "fx/render/AnimationOverrides.h"

#include "engine/core/ObjectStore.h"
#include "engine/render/AnimatorOverrideController.h"

namespace Zor {

void AnimationOverrides::Awake() {
    engine::Animator* animator = _animator.get();
    if (!animator) {
        return;
    }
    auto* controller = engine::ObjectStore::Create<engine::AnimatorOverrideController>(
        animator->runtimeAnimatorController());
    animator->SetRuntimeAnimatorController(controller);
    for (const auto& clip : _overrideAnimationClips) {
        if (clip) {
            controller->SetOverride(clip->name(), clip.get());
        }
    }
}

void AnimationOverrides::DeclareFields(engine::SerializedFields::Declarer<AnimationOverrides>& f) {
    f.Field("_animator", &AnimationOverrides::_animator)
        .Field("_overrideAnimationClips", &AnimationOverrides::_overrideAnimationClips);
}

} // namespace Zor
