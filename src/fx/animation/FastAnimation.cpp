#include "fx/animation/FastAnimation.h"

#include "engine/core/Transform.h"
#include "fx/animation/FastAnimationManager.h"

namespace FastAnimation {

engine::MaterialPropertyBlock*
FastAnimation::GetMaterialPropertyBlock(const engine::Transform* trans,
                                        engine::MaterialPropertyBlock* failBack) const {
    if (!trans || !transToBlock) {
        return failBack;
    }
    auto it = transToBlock->find(trans->GetInstanceID());
    return it == transToBlock->end() ? failBack : it->second;
}

void FastAnimation::Awake() {
    FastAnimationManager::InitState(this);
}

void FastAnimation::OnEnable() {
    animTime = 0.0f;
    if (FastAnimationManager* manager = FastAnimationManager::Instance()) {
        manager->AddToUpdateList(this);
    }
}

void FastAnimation::OnDisable() {
    if (FastAnimationManager* manager = FastAnimationManager::Existing()) {
        manager->RemoveFromUpdateList(this);
    }
}

void FastAnimation::OnDestroy() {
    FastAnimationManager::UninitState(this);
}

void FastAnimation::DeclareFields(engine::SerializedFields::Declarer<FastAnimation>& f) {
    f.Field("shared", &FastAnimation::shared)
        .Field("selfGUID", &FastAnimation::selfGUID)
        .Field("objectPool", &FastAnimation::objectPool)
        .Field("curvePool", &FastAnimation::curvePool)
        .Field("transformGroups", &FastAnimation::transformGroups)
        .Field("Berecorded", &FastAnimation::Berecorded)
        .Field("AnimationClipInfos", &FastAnimation::AnimationClipInfos);
}

} // namespace FastAnimation
