#pragma once
// A handle to one tween (TweenManager makes them). Copies name the same tween; a default handle,
// or one whose tween was killed, does nothing and answers false and zeros (elapsed and duration
// keep their last values after completion).
#include "engine/ui/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

class Object;

namespace detail {
struct TweenState; // the manager's record of one tween
}

class Tweener {
public:
    Tweener() = default;
    explicit Tweener(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // Not finished and not killed.
    bool IsActive() const;
    bool IsComplete() const;
    float elapsed() const;
    float duration() const;
    // Null once the target is gone.
    Object* target() const;
    Tweener& SetEase(Ease ease, float overshoot = 1.70158f);
    // Seconds before it starts moving (consumed first).
    Tweener& SetDelay(float seconds);
    // true: advanced by unscaled time.
    Tweener& SetUpdate(bool ignoreTimeScale);
    // Runs after the end value was written (guarded: an exception is logged).
    Tweener& OnComplete(std::function<void()> callback);
    // complete: the end value is written, then the callback runs.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

private:
    std::shared_ptr<detail::TweenState> state_;
};

} // namespace engine
