#pragma once
// Swaps clips of an animated object by clip name: at creation it puts an override controller over
// the animator's current controller in its place and replaces each base clip that has the name of
// one of _overrideAnimationClips (in list order, so a later clip of the same name wins). Clips and
// the animator set after creation change nothing.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"

#include <vector>

namespace Zor {

class AnimationOverrides final : public engine::Behaviour {
    ZOR_OBJECT(AnimationOverrides, engine::Behaviour, "Zor.AnimationOverrides")
public:
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::AnimationClip>> _overrideAnimationClips;

    void AddOverrideAnimationClip(engine::AnimationClip* clip) { _overrideAnimationClips.emplace_back(clip); }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }

    void Awake() override;

    static void DeclareFields(engine::SerializedFields::Declarer<AnimationOverrides>& f);
};

} // namespace Zor
