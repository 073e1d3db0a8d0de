#pragma once
// A 4-component float vector (homogeneous points, matrix rows and columns, shader values).
//
// == is approximate: two vectors are equal when the squared length of their difference is
// below 1e-10 (so == is not transitive). Lengths below 1e-5 normalise to zero.
#include "engine/math/MathFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <stdexcept>

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr explicit Vector4(const Vector2& v, float z_ = 0.0f, float w_ = 0.0f)
        : x(v.x), y(v.y), z(z_), w(w_) {}
    // Drop w (and z).
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector4 zero;
    static const Vector4 one;

    constexpr float operator[](int i) const {
        switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Invalid Vector4 index!");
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
        case 3:
            return w;
        default:
            throw std::out_of_range("Invalid Vector4 index!");
        }
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        Vector4 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        const float mag = magnitude();
        if (mag > 1e-5f) {
            *this /= mag;
        } else {
            *this = {};
        }
    }

    constexpr Vector4& operator+=(const Vector4& o) { return x += o.x, y += o.y, z += o.z, w += o.w, *this; }
    constexpr Vector4& operator-=(const Vector4& o) { return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this; }
    constexpr Vector4& operator*=(float d) { return x *= d, y *= d, z *= d, w *= d, *this; }
    constexpr Vector4& operator/=(float d) { return x /= d, y /= d, z /= d, w /= d, *this; }

    friend constexpr Vector4 operator+(Vector4 a, const Vector4& b) { return a += b; }
    friend constexpr Vector4 operator-(Vector4 a, const Vector4& b) { return a -= b; }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return a *= d; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return a *= d; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return a /= d; }
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        return (a - b).sqrMagnitude() < 1e-10f;
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return a + (b - a) * t;
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        const Vector4 to = target - current;
        const float sqrDist = to.sqrMagnitude();
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + to / std::sqrt(sqrDist) * maxDistanceDelta;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Project(const Vector4& v, const Vector4& onNormal) {
        const float sqrMag = Dot(onNormal, onNormal);
        if (sqrMag < Mathf::Epsilon) {
            return {};
        }
        return onNormal * (Dot(v, onNormal) / sqrMag);
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace engine

// "(1.0, 2.0, 3.0, 4.0)"
template <> struct fmt::formatter<engine::Vector4> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Vector4& v, Ctx& ctx) const {
        using engine::detail::Printable;
        return fmt::format_to(ctx.out(), "({:.1f}, {:.1f}, {:.1f}, {:.1f})", Printable(v.x, 1),
                              Printable(v.y, 1), Printable(v.z, 1), Printable(v.w, 1));
    }
};
