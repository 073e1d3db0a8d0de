// The stored fields of the baked animation data.
#include "fx/animation/AnimationClipInfo.h"
#include "fx/animation/FastAnimationBinding.h"
#include "fx/animation/FastAnimationBindingGroup.h"
#include "fx/animation/FastAnimationTargetGroup.h"
#include "fx/animation/FastAnimationTransformGroup.h"

namespace FastAnimation {

void FastAnimationBinding::DeclareFields(engine::SerializedFields::Declarer<FastAnimationBinding>& f) {
    f.Field("bindingKey", &FastAnimationBinding::bindingKey)
        .Field("propertyPaths", &FastAnimationBinding::propertyPaths)
        .Field("curveIndexes", &FastAnimationBinding::curveIndexes)
        .Field("animLength", &FastAnimationBinding::animLength)
        .Field("cycleOffset", &FastAnimationBinding::cycleOffset)
        .Field("validLength", &FastAnimationBinding::validLength)
        .Field("curvesMask", &FastAnimationBinding::curvesMask)
        .Field("propertyType", &FastAnimationBinding::propertyType);
}

void FastAnimationBindingGroup::DeclareFields(
    engine::SerializedFields::Declarer<FastAnimationBindingGroup>& f) {
    f.Field("setterType", &FastAnimationBindingGroup::setterType)
        .Field("bindings", &FastAnimationBindingGroup::bindings);
}

void FastAnimationTargetGroup::DeclareFields(
    engine::SerializedFields::Declarer<FastAnimationTargetGroup>& f) {
    f.Field("targetObject", &FastAnimationTargetGroup::targetObject)
        .Field("bindingGroups", &FastAnimationTargetGroup::bindingGroups);
}

void FastAnimationTransformGroup::DeclareFields(
    engine::SerializedFields::Declarer<FastAnimationTransformGroup>& f) {
    f.Field("alwaysUpdate", &FastAnimationTransformGroup::alwaysUpdate)
        .Field("transform", &FastAnimationTransformGroup::transform)
        .Field("targetGroups", &FastAnimationTransformGroup::targetGroups);
}

void AnimationClipInfo::DeclareFields(engine::SerializedFields::Declarer<AnimationClipInfo>& f) {
    f.Field("ClipGUID", &AnimationClipInfo::ClipGUID)
        .Field("AnimatorGUID", &AnimationClipInfo::AnimatorGUID)
        .Field("Target", &AnimationClipInfo::Target);
}

} // namespace FastAnimation
