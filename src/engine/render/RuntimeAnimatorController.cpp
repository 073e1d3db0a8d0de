#include "engine/render/RuntimeAnimatorController.h"

namespace engine {

std::vector<AnimationClip*> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    for (const auto& c : clips_) {
        if (c) {
            out.push_back(c.get());
        }
    }
    return out;
}

} // namespace engine
