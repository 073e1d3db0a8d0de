#include "engine/render/AnimatorOverrideController.h"

namespace engine {

AnimationClip* AnimatorOverrideController::GetOverride(std::string_view clipName) const {
    for (const auto& [name, clip] : overrides_) {
        if (name == clipName) {
            return clip.get();
        }
    }
    return nullptr;
}

void AnimatorOverrideController::SetOverride(std::string_view clipName, AnimationClip* clip) {
    for (auto& [name, current] : overrides_) {
        if (name == clipName) {
            current = clip;
            return;
        }
    }
    overrides_.emplace_back(std::string(clipName), Ref<AnimationClip>(clip));
}

std::vector<AnimationClip*> AnimatorOverrideController::animationClips() const {
    std::vector<AnimationClip*> out;
    if (!base_) {
        return out;
    }
    for (AnimationClip* clip : base_->animationClips()) {
        AnimationClip* replacement = GetOverride(clip->name());
        out.push_back(replacement ? replacement : clip);
    }
    return out;
}

} // namespace engine
