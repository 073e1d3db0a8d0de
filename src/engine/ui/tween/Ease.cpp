#include "engine/ui/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) {
        r *= t;
    }
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

} // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    constexpr float pi = std::numbers::pi_v<float>;
    const float s = overshoot;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::Unset:
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InBack:
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        const float s2 = s * 1.525f;
        const float u = 2.0f * t;
        return t < 0.5f ? u * u * ((s2 + 1.0f) * u - s2) / 2.0f
                        : ((u - 2.0f) * (u - 2.0f) * ((s2 + 1.0f) * (u - 2.0f) + s2) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

} // namespace engine
