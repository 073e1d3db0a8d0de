#include "MathTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

constexpr float kHalfSqrt2x10 = 7.0710678f;

bool InRange(const Vector3& e) {
    for (int i = 0; i < 3; ++i) {
        if (!(e[i] >= 0.0f && e[i] < 360.0f)) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(QuaternionTest, KnownRotations) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},
        {{0, 180, 0}, Vector3::right, Vector3::left},
        // The order is z, then x, then y.
        {{90, 0, 90}, Vector3::right, Vector3::forward}, // z: right -> up, x: up -> forward
        {{90, 90, 0}, Vector3::up, Vector3::right},      // x: up -> forward, y: forward -> right
        {{0, 90, 90}, Vector3::right, Vector3::up},      // z: right -> up, y keeps up
        // A camera offset (0, 0, -distance) turned by (pitch, yaw, roll): 45 degrees above the
        // focus point, then swung round to the left; roll about the view axis changes nothing.
        {{45, 0, 0}, {0, 0, -10}, {0, kHalfSqrt2x10, -kHalfSqrt2x10}},
        {{45, 90, 0}, {0, 0, -10}, {-kHalfSqrt2x10, kHalfSqrt2x10, 0}},
        {{45, 90, 10}, {0, 0, -10}, {-kHalfSqrt2x10, kHalfSqrt2x10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("Euler{} * {}", c.euler, c.in));
        const Quaternion q = Quaternion::Euler(c.euler);
        EXPECT_TRUE(Near(q * c.in, c.out, 1e-5f));
        // The same rotation built from its axis turns, y * x * z.
        const Quaternion composed = Quaternion::AngleAxis(c.euler.y, Vector3::up) *
                                    Quaternion::AngleAxis(c.euler.x, Vector3::right) *
                                    Quaternion::AngleAxis(c.euler.z, Vector3::forward);
        EXPECT_TRUE(SameRotation(q, composed, 1e-3f));
        // a * b applies b first.
        EXPECT_TRUE(Near(composed * c.in,
                         Quaternion::AngleAxis(c.euler.y, Vector3::up) *
                             (Quaternion::AngleAxis(c.euler.x, Vector3::right) *
                              (Quaternion::AngleAxis(c.euler.z, Vector3::forward) * c.in)),
                         1e-5f));
    }
}

TEST(QuaternionTest, EulerAnglesReadBackInRange) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 725, 0}, {0, 5, 0}},
        {{180, 0, 0}, {0, 180, 180}}, // pitch is read in [-90, 90]
        // Gimbal lock: roll reads as 0, the turn about the vertical goes to y.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},   // y - z
        {{-90, 30, 20}, {270, 50, 0}}, // y + z
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("Euler{}", c.in));
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_TRUE(InRange(e)) << fmt::format("{}", e);
        EXPECT_TRUE(Near(e, c.out, 0.1f));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in), 0.1f));
    }
}

TEST(QuaternionTest, EulerRoundTripsOverAGrid) {
    for (float x = -175; x <= 180; x += 35) {
        for (float y = -170; y <= 180; y += 40) {
            for (float z = -165; z <= 180; z += 45) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                ASSERT_TRUE(InRange(e)) << x << " " << y << " " << z;
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.01f)) << x << " " << y << " " << z;
            }
        }
    }
    // Near the lock the read-back is still the same rotation.
    for (float x : {89.0f, 89.9f, 89.97f, 90.0f, 90.05f, -89.95f, -90.0f}) {
        const Quaternion q = Quaternion::Euler(x, 40, 25);
        ASSERT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.1f)) << x;
    }
}

TEST(QuaternionTest, LookRotation) {
    struct Case {
        Vector3 forward, up;
        Vector3 euler; // expected rotation
    };
    const Case cases[] = {
        {{0, 0, 1}, Vector3::up, {0, 0, 0}},
        {{1, 0, 0}, Vector3::up, {0, 90, 0}},
        {{0, 0, -5}, Vector3::up, {0, 180, 0}},
        {{-1, 0, 1}, Vector3::up, {0, 315, 0}},
        {{0, -1, 1}, Vector3::up, {45, 0, 0}},
        {{0, 0, 1}, Vector3::right, {0, 0, 270}}, // up leans to the right: rolled a quarter turn
        {{0, 0, 1}, {0, 7, 0}, {0, 0, 0}},        // the length of up does not matter
        // Degenerate: zero forward is the identity; forward along up is the shortest turn from +z.
        {{0, 0, 0}, Vector3::up, {0, 0, 0}},
        {{0, -3, 0}, Vector3::up, {90, 0, 0}},
        {{0, 1, 0}, Vector3::up, {270, 0, 0}},
        {{1, 0, 0}, Vector3::zero, {0, 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("forward {} up {}", c.forward, c.up));
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.euler), 0.01f));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }

    // In general the forward axis lands on forward and up stays in the plane of forward and up.
    const Vector3 forward{1, 2, 3}, up{0.3f, 1, -0.2f};
    const Quaternion q = Quaternion::LookRotation(forward, up);
    EXPECT_TRUE(Near(q * Vector3::forward, forward.normalized()));
    const Vector3 newUp = q * Vector3::up;
    EXPECT_NEAR(Vector3::Dot(newUp, Vector3::Cross(forward, up)), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(newUp, up), 0.0f);
}

TEST(QuaternionTest, FromToAndAngleAxis) {
    const Vector3 pairs[][2] = {{Vector3::forward, Vector3::right},
                                {{1, 2, 3}, {-3, 0.5f, 2}},
                                {Vector3::forward, Vector3::back},
                                {Vector3::up, Vector3::down},
                                {{1, 1, 0}, {2, 2, 0}}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(fmt::format("{} -> {}", p[0], p[1]));
        const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        EXPECT_TRUE(Near(q * p[0].normalized(), p[1].normalized()));
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(p[0], p[1]), 0.01f);
    }
    // Turning round a horizontal direction happens about up.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward, Vector3::back),
                             Quaternion::Euler(0, 180, 0)));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);

    struct Case {
        float angle;
        Vector3 axis;
    };
    const Case cases[] = {{30, {0, 1, 0}}, {170, {1, 1, 1}}, {90, {0, 0, -2}}, {359, {1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        float angle = 0;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        EXPECT_TRUE(Near(axis, c.axis.normalized()));
    }
    float angle = -1;
    Vector3 axis;
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, InverseEqualityAndNormalise) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Vector3 v{1, -2, 3};
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    // q and -q are the same rotation.
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(10, 20, 31)), 1.0f, 0.01f);
    // A scaled quaternion normalises back; zero becomes the identity.
    const Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
    EXPECT_TRUE(SameRotation(scaled.normalized(), q, 1e-3f));
    EXPECT_EQ(Quaternion::Inverse(scaled) * scaled, Quaternion::identity);
    EXPECT_NEAR(Quaternion::Dot(Quaternion::Inverse(scaled) * scaled, Quaternion::identity), 1.0f, 1e-5f);
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    EXPECT_EQ(Quaternion(), Quaternion::identity);
}

TEST(QuaternionTest, InterpolationClampsAndTakesTheShortWay) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    struct Case {
        float t;
        float clampedYaw, unclampedYaw;
    };
    const Case cases[] = {{-0.5f, 0, -45}, {0, 0, 0}, {0.5f, 45, 45}, {1, 90, 90}, {2, 90, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, c.t), Quaternion::Euler(0, c.clampedYaw, 0)));
        EXPECT_TRUE(
            SameRotation(Quaternion::SlerpUnclamped(a, b, c.t), Quaternion::Euler(0, c.unclampedYaw, 0)));
        // Every t here is an end point or the middle, where Lerp and Slerp agree.
        EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, c.t), Quaternion::Euler(0, c.clampedYaw, 0)));
    }
    // -b is the same rotation as b: the way round must still be the short one.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));

    // RotateTowards steps by at most the given angle and never passes the target.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 0.01f);
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 200), b);
    EXPECT_EQ(Quaternion::RotateTowards(b, b, 5), b);
}
