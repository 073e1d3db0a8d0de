#pragma once
// Scalar helpers with the engine's rules: float arithmetic, angles in degrees,
// Lerp clamps t, Sign(0) is 1, rounding sends halves to the even neighbour.
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float v, float min, float max) {
        return v < min ? min : (v > max ? max : v);
    }
    static constexpr int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float v) {
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    // current moved towards target by at most maxDelta, never past it.
    // A negative maxDelta moves away.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // Nearest integer; a value exactly halfway goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float v) {
        const float below = std::floor(v);
        const float diff = v - below;
        if (diff > 0.5f) {
            return below + 1.0f;
        }
        if (diff < 0.5f) {
            return below;
        }
        return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
    }
    static int RoundToInt(float v) { return static_cast<int>(Round(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

    // t wrapped into [0, length].
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return delta;
    }
    // Lerp between angles along the shortest way round (t clamped).
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    // Critically damped spring towards target: velocity is carried from call to call by the
    // caller, smoothTime is roughly the time to arrive, maxSpeed caps the speed (pass
    // Infinity for none) and deltaTime is the step. Never overshoots the target.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    // The sRGB transfer, piecewise: v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055)^2.4, used
    // above 1 as well (1.3 -> 1.8233); a negative value converts its magnitude and keeps its sign.
    static float GammaToLinearSpace(float v);
    // The inverse: v <= 0.0031308 ? v * 12.92 : 1.055 * v^(1 / 2.4) - 0.055, same rules.
    static float LinearToGammaSpace(float v);
};

} // namespace engine
