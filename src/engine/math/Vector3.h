#pragma once
// A 3-component float vector in the engine's space: left-handed, x right, y up, z forward.
//
// Cross is the ordinary formula, so Cross(right, up) == forward in this space.
// == is approximate: two vectors are equal when the squared length of their difference is
// below 1e-10 (so == is not transitive). Lengths below 1e-5 normalise to zero.
#include "engine/math/MathFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cmath>
#include <stdexcept>

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3(const Vector2& v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}
    // Drops z.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    constexpr float operator[](int i) const {
        switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3 index!");
        }
    }
    constexpr float& operator[](int i) {
        switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3 index!");
        }
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        Vector3 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        const float mag = magnitude();
        if (mag > 1e-5f) {
            x /= mag;
            y /= mag;
            z /= mag;
        } else {
            x = y = z = 0.0f;
        }
    }

    constexpr Vector3& operator+=(const Vector3& o) { return x += o.x, y += o.y, z += o.z, *this; }
    constexpr Vector3& operator-=(const Vector3& o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
    constexpr Vector3& operator*=(float d) { return x *= d, y *= d, z *= d, *this; }
    constexpr Vector3& operator/=(float d) { return x /= d, y /= d, z /= d, *this; }

    friend constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
    friend constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return a *= d; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return a *= d; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return a /= d; }
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        return (a - b).sqrMagnitude() < 1e-10f;
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // current moved towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        const Vector3 to = target - current;
        const float sqrDist = to.sqrMagnitude();
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + to / std::sqrt(sqrDist) * maxDistanceDelta;
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when the turn from `from` to `to` is clockwise seen from the end
    // of axis (the sign of Dot(axis, Cross(from, to)); a zero sign counts as positive).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    // v projected onto the line of onNormal; zero for a zero onNormal.
    static constexpr Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        const float sqrMag = Dot(onNormal, onNormal);
        if (sqrMag < Mathf::Epsilon) {
            return {};
        }
        return onNormal * (Dot(v, onNormal) / sqrMag);
    }
    static constexpr Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        return v - Project(v, planeNormal);
    }
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        return -2.0f * Dot(normal, direction) * normal + direction;
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        if (v.sqrMagnitude() > maxLength * maxLength) {
            return v.normalized() * maxLength;
        }
        return v;
    }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

} // namespace engine

// "(1.0, 2.0, 3.0)"
template <> struct fmt::formatter<engine::Vector3> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Vector3& v, Ctx& ctx) const {
        using engine::detail::Printable;
        return fmt::format_to(ctx.out(), "({:.1f}, {:.1f}, {:.1f})", Printable(v.x, 1), Printable(v.y, 1),
                              Printable(v.z, 1));
    }
};
