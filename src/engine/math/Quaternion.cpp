#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

// The unit quaternion of an orthonormal rotation matrix given by rows (mRC = row R, column C).
Quaternion FromRotationMatrix(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                              float m21, float m22) {
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// An angle in degrees wrapped into [0, 360), without a negative zero.
float Wrap360(float deg) {
    float v = std::fmod(deg, 360.0f);
    if (v < 0.0f) {
        v += 360.0f;
    }
    if (v >= 360.0f || v == 0.0f) {
        v = 0.0f;
    }
    return v;
}

Quaternion Scaled(const Quaternion& q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

} // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    // AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward), multiplied out.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalize(*this);
    // The entries of the rotation matrix R = Ry * Rx * Rz that the angles are read from:
    // m12 = -sin x, (m02, m22) = cos x (sin y, cos y), (m10, m11) = cos x (sin z, cos z).
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    const float cosX = std::sqrt(m02 * m02 + m22 * m22);
    const float ax = std::atan2(-m12, cosX);
    float ay = 0.0f;
    float az = 0.0f;
    if (cosX > 1e-3f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else if (-m12 > 0.0f) {
        // x = +90: the top row is (cos(y - z), sin(y - z), 0).
        ay = std::atan2(m01, m00);
    } else {
        // x = -90: the top row is (cos(y + z), -sin(y + z), 0).
        ay = std::atan2(-m01, m00);
    }
    return {Wrap360(ax * Mathf::Rad2Deg), Wrap360(ay * Mathf::Rad2Deg), Wrap360(az * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) {
        return identity;
    }
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const Vector3 v{q.x, q.y, q.z};
    const float len = v.magnitude();
    angleDeg = 2.0f * std::atan2(len, q.w) * Mathf::Rad2Deg;
    axis = len > 0.0f ? v / len : Vector3::right;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity;
    }
    Vector3 r = Vector3::Cross(up.normalized(), f);
    if (r.sqrMagnitude() < 1e-10f) {
        return FromToRotation(Vector3::forward, f);
    }
    r.Normalize();
    const Vector3 u = Vector3::Cross(f, r);
    // The basis (r, u, f) as the columns of the rotation matrix.
    return FromRotationMatrix(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = from.normalized();
    const Vector3 t = to.normalized();
    if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) {
        return identity;
    }
    const float d = Vector3::Dot(f, t);
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = Vector3::ProjectOnPlane(Vector3::up, f);
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::ProjectOnPlane(Vector3::right, f);
        }
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way quaternion: (sin(a) n, 1 + cos(a)) normalised is (sin(a/2) n, cos(a/2)).
    const Vector3 c = Vector3::Cross(f, t);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float d = Dot(a, b);
    const Quaternion target = d < 0.0f ? Scaled(b, -1.0f) : b;
    d = Mathf::Abs(d);
    if (d > 0.9995f) {
        return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(target, t)));
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    return Normalize(
        Sum(Scaled(a, std::sin((1.0f - t) * theta) / s), Scaled(target, std::sin(t * theta) / s)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion target = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(target, t)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < 1e-30f) {
        return identity;
    }
    return Scaled(q, 1.0f / mag);
}

} // namespace engine
