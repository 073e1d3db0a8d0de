#pragma once
// An edit-time record of a clip an animation was baked from; not used at run time.
#include "engine/core/GameObject.h"
#include "engine/core/SerializedFields.h"

#include <string>

namespace FastAnimation {

struct AnimationClipInfo {
    std::string ClipGUID;
    std::string AnimatorGUID;
    engine::Ref<engine::GameObject> Target;

    static void DeclareFields(engine::SerializedFields::Declarer<AnimationClipInfo>& f);
};

} // namespace FastAnimation
