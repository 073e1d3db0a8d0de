#pragma once
// A 2-component float vector (screen points, UV, rect corners).
//
// == is approximate: two vectors are equal when the squared length of their difference is
// below 1e-10 (so == is not transitive). Lengths below 1e-5 normalise to zero.
#include "engine/math/MathFormat.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    constexpr float operator[](int i) const {
        switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Invalid Vector2 index!");
        }
    }
    constexpr float& operator[](int i) {
        switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Invalid Vector2 index!");
        }
    }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        Vector2 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        const float mag = magnitude();
        if (mag > 1e-5f) {
            x /= mag;
            y /= mag;
        } else {
            x = y = 0.0f;
        }
    }

    constexpr Vector2& operator+=(const Vector2& o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(const Vector2& o) { return x -= o.x, y -= o.y, *this; }
    constexpr Vector2& operator*=(float d) { return x *= d, y *= d, *this; }
    constexpr Vector2& operator/=(float d) { return x /= d, y /= d, *this; }

    friend constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
    friend constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return a *= d; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return a *= d; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return a /= d; }
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        return (a - b).sqrMagnitude() < 1e-10f;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return a + (b - a) * t;
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        const Vector2 to = target - current;
        const float sqrDist = to.sqrMagnitude();
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + to / std::sqrt(sqrDist) * maxDistanceDelta;
    }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when the turn from `from` to `to` is counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        return -2.0f * Dot(normal, direction) * normal + direction;
    }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        if (v.sqrMagnitude() > maxLength * maxLength) {
            return v.normalized() * maxLength;
        }
        return v;
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

} // namespace engine

// "(1.0, 2.0)"
template <> struct fmt::formatter<engine::Vector2> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Vector2& v, Ctx& ctx) const {
        using engine::detail::Printable;
        return fmt::format_to(ctx.out(), "({:.1f}, {:.1f})", Printable(v.x, 1), Printable(v.y, 1));
    }
};
