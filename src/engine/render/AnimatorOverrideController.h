#pragma once
// A controller over another one: it plays the base controller's clips, each replaced by the clip
// set for its name. Replacing a name the base does not have keeps the entry but changes nothing
// the animator plays.
#include "engine/render/RuntimeAnimatorController.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnimatorOverrideController final : public RuntimeAnimatorController {
    ZOR_OBJECT(AnimatorOverrideController, RuntimeAnimatorController, "AnimatorOverrideController")
public:
    explicit AnimatorOverrideController(RuntimeAnimatorController* base = nullptr) : base_(base) {}

    RuntimeAnimatorController* runtimeAnimatorController() const { return base_.get(); }
    void SetRuntimeAnimatorController(RuntimeAnimatorController* base) { base_ = base; }

    // The clip that replaces the base clip of that name; null when none does.
    AnimationClip* GetOverride(std::string_view clipName) const;
    // Replaces the base clip of that name by `clip` (null: the base clip again). A later call for
    // the same name wins.
    void SetOverride(std::string_view clipName, AnimationClip* clip);

    // The base controller's clips with the replacements applied.
    std::vector<AnimationClip*> animationClips() const override;

private:
    Ref<RuntimeAnimatorController> base_;
    std::vector<std::pair<std::string, Ref<AnimationClip>>> overrides_;
};

} // namespace engine
