#pragma once
// A 4x4 float matrix acting on column vectors (M * v), stored column-major; mRC is the entry in
// row R, column C, so m03, m13, m23 hold a translation.
//
// Camera conventions (the GL-style ones of the engine):
// - a camera looks along its local +z; WorldToCamera() maps world space into a view space that
//   looks down -z (the camera's local space with z flipped), so view space is right-handed;
// - Perspective() and Ortho() map that view space to clip space with x, y and z all in [-1, 1]
//   after the divide by w: z = -near goes to -1, z = -far to +1.
// So a camera at the origin with the identity rotation sees a point at +z inside clip space.
//
// == is approximate, column by column as Vector4's ==. A default-constructed matrix is the
// identity.
#include "engine/math/MathFormat.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <stdexcept>

namespace engine {

struct Matrix4x4 {
    float m00 = 1.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f; // column 0
    float m01 = 0.0f, m11 = 1.0f, m21 = 0.0f, m31 = 0.0f; // column 1
    float m02 = 0.0f, m12 = 0.0f, m22 = 1.0f, m32 = 0.0f; // column 2
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 1.0f; // column 3

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m00(c0.x), m10(c0.y), m20(c0.z), m30(c0.w), m01(c1.x), m11(c1.y), m21(c1.z), m31(c1.w), m02(c2.x),
          m12(c2.y), m22(c2.z), m32(c2.w), m03(c3.x), m13(c3.y), m23(c3.z), m33(c3.w) {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Entry by column-major index (row + 4 * column), and by row and column.
    constexpr float operator[](int index) const { return this->*Member(index); }
    constexpr float& operator[](int index) { return this->*Member(index); }
    constexpr float operator()(int row, int column) const { return this->*Member(Index(row, column)); }
    constexpr float& operator()(int row, int column) { return this->*Member(Index(row, column)); }

    constexpr Vector4 GetColumn(int i) const {
        return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
    }
    constexpr Vector4 GetRow(int i) const {
        return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
    }
    constexpr void SetColumn(int i, const Vector4& v) {
        (*this)(0, i) = v.x, (*this)(1, i) = v.y, (*this)(2, i) = v.z, (*this)(3, i) = v.w;
    }
    constexpr void SetRow(int i, const Vector4& v) {
        (*this)(i, 0) = v.x, (*this)(i, 1) = v.y, (*this)(i, 2) = v.z, (*this)(i, 3) = v.w;
    }

    // Entry (row, column) is the sum over k of a(row, k) * b(k, column), added in the order of k.
    // Written on plain arrays: the checked accessors cost more than the arithmetic.
    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        const float x[16] = {a.m00, a.m10, a.m20, a.m30, a.m01, a.m11, a.m21, a.m31,
                             a.m02, a.m12, a.m22, a.m32, a.m03, a.m13, a.m23, a.m33};
        const float y[16] = {b.m00, b.m10, b.m20, b.m30, b.m01, b.m11, b.m21, b.m31,
                             b.m02, b.m12, b.m22, b.m32, b.m03, b.m13, b.m23, b.m33};
        float r[16] = {};
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                const int c = 4 * column;
                r[row + c] =
                    x[row] * y[c] + x[row + 4] * y[c + 1] + x[row + 8] * y[c + 2] + x[row + 12] * y[c + 3];
            }
        }
        return {Vector4{r[0], r[1], r[2], r[3]}, Vector4{r[4], r[5], r[6], r[7]},
                Vector4{r[8], r[9], r[10], r[11]}, Vector4{r[12], r[13], r[14], r[15]}};
    }
    friend constexpr Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
        return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
    }
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) &&
               a.GetColumn(2) == b.GetColumn(2) && a.GetColumn(3) == b.GetColumn(3);
    }

    // The full transform with the divide by w (a point with w = 0 lies at infinity and comes
    // back with infinite or NaN components).
    constexpr Vector3 MultiplyPoint(const Vector3& p) const {
        const Vector4 r = *this * Vector4(p, 1.0f);
        return Vector3{r.x, r.y, r.z} / r.w;
    }
    // The affine part only: rotation, scale and translation, no projection.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23};
    }
    // The 3x3 part: directions are not translated.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static constexpr Matrix4x4 Translate(const Vector3& v) {
        Matrix4x4 m;
        m.m03 = v.x, m.m13 = v.y, m.m23 = v.z;
        return m;
    }
    static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero, q, Vector3::one); }
    static constexpr Matrix4x4 Scale(const Vector3& v) {
        Matrix4x4 m;
        m.m00 = v.x, m.m11 = v.y, m.m22 = v.z;
        return m;
    }

    // Vertical field of view in degrees, aspect = width / height.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The placement of an object at `from` facing `to` (object to world, not a view matrix); the
    // rotation is Quaternion::LookRotation(to - from, up), with its rules for degenerate input.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    // The view matrix of a camera placed at position with rotation: the inverse of the camera's
    // placement followed by a flip of z, so that the camera looks down -z in the result.
    static Matrix4x4 WorldToCamera(const Vector3& position, const Quaternion& rotation);

    // The zero matrix when the matrix is singular.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }
    float determinant() const;

    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }
    // The rotation and scale of a TRS matrix. The scale is the length of each axis column; a
    // mirrored matrix (negative determinant) reports its mirroring as a negative x scale, with
    // rotation() to match, so TRS(GetPosition(), rotation(), lossyScale()) rebuilds the matrix.
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    // True when the matrix is a translation-rotation-scale: finite, bottom row (0, 0, 0, 1), and
    // three non-zero, mutually perpendicular axis columns (no shear, no projection).
    bool ValidTRS() const;

private:
    static constexpr int Index(int row, int column) {
        if (row < 0 || row > 3 || column < 0 || column > 3) {
            throw std::out_of_range("Invalid matrix index!");
        }
        return row + column * 4;
    }
    static constexpr float Matrix4x4::*Member(int index) {
        constexpr float Matrix4x4::*members[16] = {
            &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
            &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
            &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
            &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
        if (index < 0 || index > 15) {
            throw std::out_of_range("Invalid matrix index!");
        }
        return members[index];
    }
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{Vector4::zero, Vector4::zero, Vector4::zero, Vector4::zero};

} // namespace engine

// Four rows of five-decimal entries separated by tabs, each row ending in a newline.
template <> struct fmt::formatter<engine::Matrix4x4> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Matrix4x4& m, Ctx& ctx) const {
        using engine::detail::Printable;
        auto out = ctx.out();
        for (int row = 0; row < 4; ++row) {
            out = fmt::format_to(out, "{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", Printable(m(row, 0), 5),
                                 Printable(m(row, 1), 5), Printable(m(row, 2), 5), Printable(m(row, 3), 5));
        }
        return out;
    }
};
