#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const Quaternion q = Quaternion::Normalize(rotation);
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    m.m00 = (1.0f - 2.0f * (yy + zz)) * scale.x;
    m.m10 = 2.0f * (xy + wz) * scale.x;
    m.m20 = 2.0f * (xz - wy) * scale.x;
    m.m01 = 2.0f * (xy - wz) * scale.y;
    m.m11 = (1.0f - 2.0f * (xx + zz)) * scale.y;
    m.m21 = 2.0f * (yz + wx) * scale.y;
    m.m02 = 2.0f * (xz + wy) * scale.z;
    m.m12 = 2.0f * (yz - wx) * scale.z;
    m.m22 = (1.0f - 2.0f * (xx + yy)) * scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 m = zero;
    m.m00 = f / aspect;
    m.m11 = f;
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m03 = -(right + left) / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::WorldToCamera(const Vector3& position, const Quaternion& rotation) {
    return Scale({1.0f, 1.0f, -1.0f}) * Rotate(Quaternion::Inverse(Quaternion::Normalize(rotation))) *
           Translate(-position);
}

namespace {

// The 2x2 minors of the top two rows (s) and of the bottom two rows (c) that the
// determinant and the inverse are built from.
struct Minors {
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4x4& a)
        : s0(a.m00 * a.m11 - a.m10 * a.m01), s1(a.m00 * a.m12 - a.m10 * a.m02),
          s2(a.m00 * a.m13 - a.m10 * a.m03), s3(a.m01 * a.m12 - a.m11 * a.m02),
          s4(a.m01 * a.m13 - a.m11 * a.m03), s5(a.m02 * a.m13 - a.m12 * a.m03),
          c0(a.m20 * a.m31 - a.m30 * a.m21), c1(a.m20 * a.m32 - a.m30 * a.m22),
          c2(a.m20 * a.m33 - a.m30 * a.m23), c3(a.m21 * a.m32 - a.m31 * a.m22),
          c4(a.m21 * a.m33 - a.m31 * a.m23), c5(a.m22 * a.m33 - a.m32 * a.m23) {}

    float determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

} // namespace

float Matrix4x4::determinant() const {
    return Minors(*this).determinant();
}

Matrix4x4 Matrix4x4::inverse() const {
    const Minors k(*this);
    const float det = k.determinant();
    if (det == 0.0f || !std::isfinite(det)) {
        return zero;
    }
    const float d = 1.0f / det;
    const Matrix4x4& a = *this;
    Matrix4x4 b;
    b.m00 = (a.m11 * k.c5 - a.m12 * k.c4 + a.m13 * k.c3) * d;
    b.m01 = (-a.m01 * k.c5 + a.m02 * k.c4 - a.m03 * k.c3) * d;
    b.m02 = (a.m31 * k.s5 - a.m32 * k.s4 + a.m33 * k.s3) * d;
    b.m03 = (-a.m21 * k.s5 + a.m22 * k.s4 - a.m23 * k.s3) * d;
    b.m10 = (-a.m10 * k.c5 + a.m12 * k.c2 - a.m13 * k.c1) * d;
    b.m11 = (a.m00 * k.c5 - a.m02 * k.c2 + a.m03 * k.c1) * d;
    b.m12 = (-a.m30 * k.s5 + a.m32 * k.s2 - a.m33 * k.s1) * d;
    b.m13 = (a.m20 * k.s5 - a.m22 * k.s2 + a.m23 * k.s1) * d;
    b.m20 = (a.m10 * k.c4 - a.m11 * k.c2 + a.m13 * k.c0) * d;
    b.m21 = (-a.m00 * k.c4 + a.m01 * k.c2 - a.m03 * k.c0) * d;
    b.m22 = (a.m30 * k.s4 - a.m31 * k.s2 + a.m33 * k.s0) * d;
    b.m23 = (-a.m20 * k.s4 + a.m21 * k.s2 - a.m23 * k.s0) * d;
    b.m30 = (-a.m10 * k.c3 + a.m11 * k.c1 - a.m12 * k.c0) * d;
    b.m31 = (a.m00 * k.c3 - a.m01 * k.c1 + a.m02 * k.c0) * d;
    b.m32 = (-a.m30 * k.s3 + a.m31 * k.s1 - a.m32 * k.s0) * d;
    b.m33 = (a.m20 * k.s3 - a.m21 * k.s1 + a.m22 * k.s0) * d;
    return b;
}

namespace {

Vector3 Axis(const Matrix4x4& m, int column) {
    return {m(0, column), m(1, column), m(2, column)};
}

bool Mirrored(const Matrix4x4& m) {
    return Vector3::Dot(Vector3::Cross(Axis(m, 0), Axis(m, 1)), Axis(m, 2)) < 0.0f;
}

} // namespace

Quaternion Matrix4x4::rotation() const {
    return Quaternion::LookRotation(Axis(*this, 2), Axis(*this, 1));
}

Vector3 Matrix4x4::lossyScale() const {
    const float sx = Axis(*this, 0).magnitude();
    return {Mirrored(*this) ? -sx : sx, Axis(*this, 1).magnitude(), Axis(*this, 2).magnitude()};
}

bool Matrix4x4::ValidTRS() const {
    for (int i = 0; i < 16; ++i) {
        if (!std::isfinite((*this)[i])) {
            return false;
        }
    }
    if (Vector4(m30, m31, m32, m33) != Vector4(0.0f, 0.0f, 0.0f, 1.0f)) {
        return false;
    }
    const Vector3 axes[3] = {Axis(*this, 0), Axis(*this, 1), Axis(*this, 2)};
    for (const Vector3& a : axes) {
        if (a.sqrMagnitude() == 0.0f) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j) {
            if (Mathf::Abs(Vector3::Dot(axes[i], axes[j])) >
                1e-4f * axes[i].magnitude() * axes[j].magnitude()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine
