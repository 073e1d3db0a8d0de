#pragma once
// The manager's record of one tween, shared by the manager's list and the Tweener handles.
#include "engine/core/Object.h"
#include "engine/ui/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine::detail {

struct TweenState {
    Ref<Object> target;     // the tween ends silently when it is gone (or destroy-pending)
    bool hasTarget = false; // false: a FloatTo without a target lives until it ends
    // Writes the value at eased progress e (lerp from the start value, unclamped).
    std::function<void(float e)> apply;
    // Writes the end value exactly.
    std::function<void()> finish;
    std::function<void()> onComplete;
    float duration = 0;
    float delay = 0; // left to wait
    float elapsed = 0;
    Ease ease = Ease::Unset;
    float overshoot = 1.70158f;
    bool ignoreTimeScale = false;
    std::int64_t createdFrame = 0; // advances from the next frame on
    bool active = true;
    bool complete = false;
    bool killed = false;

    bool targetGone() const { return hasTarget && (!target || target->destroyPending()); }
};

// Stops an active tween: with `complete` its end value is written and its callback runs (an
// exception is logged), else nothing is written or called. Inactive tweens are left alone.
void StopTween(TweenState& tween, bool complete);

} // namespace engine::detail
