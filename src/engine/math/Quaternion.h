#pragma once
// A rotation as a unit quaternion (x, y, z imaginary, w real), with the engine's conventions:
// left-handed, y up, z forward, angles in degrees.
//
// - a * b rotates by b first, then by a; q * v rotates the point v.
// - Euler(x, y, z) turns about z first, then x, then y: Euler(x, y, z) == AngleAxis(y, up) *
//   AngleAxis(x, right) * AngleAxis(z, forward). Positive angles follow the left-hand rule
//   (clockwise seen from the end of the axis): Euler(90, 0, 0) tips forward down,
//   Euler(0, 90, 0) turns forward right, Euler(0, 0, 90) turns right up.
// - eulerAngles() reads each angle back in [0, 360).
// - == is approximate and compares rotations: |Dot(a, b)| > 1 - 1e-6, so q == -q.
// - A default-constructed quaternion is the identity.
#include "engine/math/MathFormat.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Angles (x, y, z) in [0, 360) with Euler(eulerAngles()) == *this. At gimbal lock (x within
    // about 0.06 degrees of 90 or 270) z is read as 0 and the whole turn about the vertical goes to y.
    Vector3 eulerAngles() const;

    // Rotation by angleDeg about axis (normalised here); the identity for a zero axis.
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    // Angle in [0, 360] and unit axis; the identity gives angle 0 about Vector3::right.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;

    // The rotation whose forward (+z) is `forward` and whose up lies in the plane of forward
    // and `up`. A zero forward gives the identity. When up is zero or parallel to forward, the
    // result is FromToRotation(Vector3::forward, forward): the shortest turn from +z, so looking
    // straight down from the default orientation is a pitch of 90 degrees.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    // The shortest rotation taking direction `from` to direction `to`; the identity when either
    // is zero. Opposite directions turn 180 degrees about an axis perpendicular to `from`
    // (about up when that is perpendicular, else about right).
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The conjugate scaled by 1 / |q|^2 (the conjugate itself for a unit quaternion).
    static constexpr Quaternion Inverse(const Quaternion& q) {
        const float n = Dot(q, q);
        if (n < 1e-30f) {
            return {-q.x, -q.y, -q.z, q.w};
        }
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Spherical interpolation along the shorter arc; Slerp clamps t to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; Lerp clamps t to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // from turned towards to by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Unit length; a (nearly) zero quaternion becomes the identity.
    static Quaternion Normalize(const Quaternion& q);
    void Normalize() { *this = Normalize(*this); }
    Quaternion normalized() const { return Normalize(*this); }

    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
        // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        const float d = Dot(a, b);
        return (d < 0.0f ? -d : d) > 1.0f - 1e-6f;
    }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace engine

// "(0.0, 0.0, 0.0, 1.0)"
template <> struct fmt::formatter<engine::Quaternion> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Quaternion& q, Ctx& ctx) const {
        using engine::detail::Printable;
        return fmt::format_to(ctx.out(), "({:.1f}, {:.1f}, {:.1f}, {:.1f})", Printable(q.x, 1),
                              Printable(q.y, 1), Printable(q.z, 1), Printable(q.w, 1));
    }
};
