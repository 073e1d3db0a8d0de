#pragma once
// Easing curves for tweens: the standard closed forms over t in [0, 1]; s = overshoot for the Back
// family: InBack t^2 ((s + 1) t - s), OutBack 1 + (s + 1)(t - 1)^3 + s (t - 1)^2. Unset stands for
// the default ease (TweenManager::defaultEase()); EvaluateEase treats it as OutQuad.
namespace engine {

enum class Ease {
    Unset = 0,
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// t is clamped to [0, 1]; 0 gives 0 and 1 gives 1 for every ease.
float EvaluateEase(Ease ease, float t, float overshoot = 1.70158f);

} // namespace engine
