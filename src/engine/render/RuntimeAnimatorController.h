#pragma once
// An animation controller asset: the clips an Animator plays from. The base form keeps its own
// list; an override controller (AnimatorOverrideController) answers with another controller's
// clips, some of them replaced.
#include "engine/core/Object.h"
#include "engine/render/AnimationClip.h"

#include <vector>

namespace engine {

class RuntimeAnimatorController : public Object {
    ZOR_OBJECT(RuntimeAnimatorController, Object, "RuntimeAnimatorController")
public:
    RuntimeAnimatorController() = default;
    explicit RuntimeAnimatorController(std::vector<AnimationClip*> clips)
        : clips_(clips.begin(), clips.end()) {}

    // The clips in the controller's order (destroyed ones left out).
    virtual std::vector<AnimationClip*> animationClips() const;

private:
    std::vector<Ref<AnimationClip>> clips_;
};

} // namespace engine
