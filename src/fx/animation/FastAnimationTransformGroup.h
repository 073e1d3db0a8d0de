#pragma once
// The target groups of one animated transform.
#include "engine/core/SerializedFields.h"
#include "engine/core/Transform.h"
#include "fx/animation/FastAnimationTargetGroup.h"

#include <vector>

namespace FastAnimation {

struct FastAnimationTransformGroup {
    bool alwaysUpdate = false;
    engine::Ref<engine::Transform> transform;
    std::vector<FastAnimationTargetGroup> targetGroups;
    bool needUpdate = false; // the visibility found when the animation was last enabled

    // Run-time state: the transform was missing when the animation started (skipped for good),
    // and the visibility pass that last computed needUpdate.
    bool missing = false;
    int visibilityPass = 0;

    static void DeclareFields(engine::SerializedFields::Declarer<FastAnimationTransformGroup>& f);
};

} // namespace FastAnimation
