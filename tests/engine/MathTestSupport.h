#pragma once
// Printing and tolerance checks for the math tests.
#include "engine/math/Math.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << fmt::format("{}", v);
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << fmt::format("({:.6f}, {:.6f}, {:.6f})", v.x, v.y, v.z);
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << fmt::format("({:.6f}, {:.6f}, {:.6f}, {:.6f})", v.x, v.y, v.z, v.w);
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << fmt::format("({:.6f}, {:.6f}, {:.6f}, {:.6f}) euler {}", q.x, q.y, q.z, q.w, q.eulerAngles());
}
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
    *os << "\n" << fmt::format("{}", m);
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << fmt::format("{}", r);
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << fmt::format("{}", c);
}
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << fmt::format("{}", c);
}

} // namespace engine

namespace mathtest {

inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b,
                                       float tol = 1e-5f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format(
               "({:.7f}, {:.7f}, {:.7f}) vs ({:.7f}, {:.7f}, {:.7f})", a.x, a.y, a.z, b.x, b.y, b.z);
}

inline ::testing::AssertionResult Near(const engine::Vector4& a, const engine::Vector4& b,
                                       float tol = 1e-5f) {
    for (int i = 0; i < 4; ++i) {
        if (!(std::fabs(a[i] - b[i]) <= tol)) {
            return ::testing::AssertionFailure()
                   << fmt::format("({:.7f}, {:.7f}, {:.7f}, {:.7f}) vs ({:.7f}, {:.7f}, {:.7f}, {:.7f})", a.x,
                                  a.y, a.z, a.w, b.x, b.y, b.z, b.w);
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const engine::Matrix4x4& a, const engine::Matrix4x4& b,
                                       float tol = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        if (!(std::fabs(a[i] - b[i]) <= tol)) {
            return ::testing::AssertionFailure() << "entry " << i << "\n"
                                                 << fmt::format("{}", a) << "vs\n"
                                                 << fmt::format("{}", b);
        }
    }
    return ::testing::AssertionSuccess();
}

// The same rotation (q and -q alike) within tolDeg degrees. Measured in double, as
// 2 atan2(|a - b|, |a + b|) of the normalised pair, which stays exact near zero angle.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float tolDeg = 0.01f) {
    const double pa[4] = {a.x, a.y, a.z, a.w}, pb[4] = {b.x, b.y, b.z, b.w};
    double na = 0, nb = 0, dot = 0;
    for (int i = 0; i < 4; ++i) {
        na += pa[i] * pa[i], nb += pb[i] * pb[i], dot += pa[i] * pb[i];
    }
    na = std::sqrt(na), nb = std::sqrt(nb);
    const double sign = dot < 0 ? -1.0 : 1.0;
    double diff = 0, sum = 0;
    for (int i = 0; i < 4; ++i) {
        const double u = pa[i] / na, v = sign * pb[i] / nb;
        diff += (u - v) * (u - v), sum += (u + v) * (u + v);
    }
    const double angle = 4.0 * std::atan2(std::sqrt(diff), std::sqrt(sum)) * 180.0 / 3.14159265358979323846;
    if (angle <= tolDeg) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << fmt::format("{} vs {} differ by {} degrees", a.eulerAngles(), b.eulerAngles(), angle);
}

} // namespace mathtest
