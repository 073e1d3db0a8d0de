#pragma once
// The binding groups acting on one engine object: a renderer, a scene object, a component, a
// transform or a particle system.
#include "engine/core/Object.h"
#include "engine/core/SerializedFields.h"
#include "fx/animation/FastAnimationBindingGroup.h"

#include <vector>

namespace FastAnimation {

struct FastAnimationTargetGroup {
    engine::Ref<engine::Object> targetObject;
    std::vector<FastAnimationBindingGroup> bindingGroups;
    bool outTime = false; // every binding group has finished

    static void DeclareFields(engine::SerializedFields::Declarer<FastAnimationTargetGroup>& f);
};

} // namespace FastAnimation
