#include "engine/ui/tween/Tweener.h"

#include "engine/ui/tween/TweenState.h"

namespace engine {

bool Tweener::IsActive() const {
    return state_ && state_->active;
}

bool Tweener::IsComplete() const {
    return state_ && state_->complete;
}

float Tweener::elapsed() const {
    return state_ && !state_->killed ? state_->elapsed : 0.0f;
}

float Tweener::duration() const {
    return state_ && !state_->killed ? state_->duration : 0.0f;
}

Object* Tweener::target() const {
    return state_ && !state_->killed ? state_->target.get() : nullptr;
}

Tweener& Tweener::SetEase(Ease ease, float overshoot) {
    if (IsActive()) {
        state_->ease = ease;
        state_->overshoot = overshoot;
    }
    return *this;
}

Tweener& Tweener::SetDelay(float seconds) {
    if (IsActive()) {
        state_->delay = seconds > 0 ? seconds : 0.0f;
    }
    return *this;
}

Tweener& Tweener::SetUpdate(bool ignoreTimeScale) {
    if (IsActive()) {
        state_->ignoreTimeScale = ignoreTimeScale;
    }
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> callback) {
    if (IsActive()) {
        state_->onComplete = std::move(callback);
    }
    return *this;
}

void Tweener::Kill(bool complete) {
    if (state_) {
        detail::StopTween(*state_, complete);
    }
}

} // namespace engine
