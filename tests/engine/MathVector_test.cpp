#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace engine;
using mathtest::Near;

TEST(MathfTest, ScalarRules) {
    // Lerp clamps t; the unclamped form extrapolates.
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 3.0f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 3.0f), 40.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 99.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    // MoveTowards never passes the target, from either side.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.5f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfTest, RoundingSendsHalvesToEven) {
    struct Case {
        float in;
        int round, floor, ceil;
    };
    const Case cases[] = {{2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {-2.5f, -2, -3, -2}, {-3.5f, -4, -4, -3},
                          {2.4f, 2, 2, 3}, {2.6f, 3, 2, 3}, {-0.4f, 0, -1, 0},   {0.5f, 0, 0, 1},
                          {1.5f, 2, 1, 2}, {7.0f, 7, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    }
}

TEST(MathfTest, AnglesAndWrapping) {
    struct Case {
        float a, b, delta;
    };
    const Case cases[] = {{10, 30, 20},  {350, 10, 20}, {10, 350, -20},
                          {0, 180, 180}, {0, 540, 180}, {-720, 90, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f);
    }
    // LerpAngle goes the short way round and clamps t.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f, 1e-4f);
    EXPECT_NEAR(Mathf::Repeat(7.5f, 3.0f), 1.5f, 1e-6f);
    EXPECT_NEAR(Mathf::Repeat(-1.0f, 3.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(4.0f, 3.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(7.0f, 3.0f), 1.0f, 1e-6f);
}

TEST(MathfTest, SmoothDampArrivesWithoutOvershootAndHonoursMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    value = 0.0f;
    velocity = 0.0f;
    for (int i = 0; i < 10; ++i) {
        const float before = value;
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
        EXPECT_LE(value - before, 5.0f * 0.1f + 1e-4f);
    }
}

TEST(VectorTest, NormaliseGivesZeroBelowTheThreshold) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}},
                          {{1e-6f, 0, 0}, {0, 0, 0}},
                          {{5e-6f, 5e-6f, 0}, {0, 0, 0}}, // length 7.07e-6
                          {{2e-5f, 0, 0}, {1, 0, 0}},
                          {{0, 3, 4}, {0, 0.6f, 0.8f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{:.7f} {:.7f} {:.7f}", c.in.x, c.in.y, c.in.z));
        EXPECT_TRUE(Near(c.in.normalized(), c.out));
        Vector3 v = c.in;
        v.Normalize();
        EXPECT_TRUE(Near(v, c.out));
        const Vector2 v2 = Vector2(c.in.magnitude(), 0.0f).normalized();
        EXPECT_TRUE(Near(Vector3(v2), Vector3(c.out.magnitude(), 0.0f, 0.0f))) << "2D";
        const Vector4 v4 = Vector4(c.in, 0.0f).normalized();
        EXPECT_TRUE(Near(v4, Vector4(c.out, 0.0f))) << "4D";
    }
}

TEST(VectorTest, EqualityIsApproximate) {
    const Vector3 a{1, 2, 3};
    EXPECT_EQ(a, a + Vector3(5e-6f, 0, 0)); // squared difference 2.5e-11
    EXPECT_NE(a, a + Vector3(2e-5f, 0, 0)); // 4e-10
    EXPECT_EQ(Vector2(1, 1), Vector2(1, 1.000005f));
    EXPECT_NE(Vector4(0, 0, 0, 1), Vector4(0, 0, 0, 1.001f));
}

TEST(VectorTest, LeftHandedCrossAndAngles) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);

    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, {1, 0, 1}), 45.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::right), 0.0f);
    // Seen from above (looking along -up), forward to right is a clockwise turn about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
}

TEST(VectorTest, ProjectionReflectionAndLimits) {
    const Vector3 v{3, 4, 5};
    EXPECT_EQ(Vector3::Project(v, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::Scale(v, {2, 0, -1}), Vector3(6, 0, -5));
    EXPECT_EQ(Vector3::Min(v, {4, 0, 5}), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Max(v, {4, 0, 5}), Vector3(4, 4, 5));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 3, 4}, 2.5f), {0, 1.5f, 2.0f}));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 10.0f), Vector3(0, 3, 4));
    EXPECT_NEAR(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f, 1e-6f);
}

TEST(VectorTest, LerpClampsAndMoveTowardsDoesNotOvershoot) {
    const Vector3 a{0, 0, 0}, b{10, 0, -10};
    struct LerpCase {
        float t;
        Vector3 clamped, unclamped;
    };
    const LerpCase lerps[] = {
        {-0.5f, a, {-5, 0, 5}}, {0.3f, {3, 0, -3}, {3, 0, -3}}, {1.5f, b, {15, 0, -15}}};
    for (const LerpCase& c : lerps) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(Vector3::Lerp(a, b, c.t), c.clamped);
        EXPECT_EQ(Vector3::LerpUnclamped(a, b, c.t), c.unclamped);
        EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 0}, c.t), Vector2(c.clamped.x, 0));
        EXPECT_EQ(Vector4::Lerp(Vector4(a), Vector4(b), c.t), Vector4(c.clamped));
    }

    struct MoveCase {
        Vector3 from, to;
        float step;
        Vector3 out;
    };
    const MoveCase moves[] = {{{0, 0, 0}, {0, 0, 10}, 3, {0, 0, 3}},
                              {{0, 0, 0}, {0, 0, 10}, 10, {0, 0, 10}},
                              {{0, 0, 0}, {0, 0, 10}, 50, {0, 0, 10}},
                              {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},
                              {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}},
                              {{0, 0, 0}, {0, 0, 10}, -2, {0, 0, -2}}}; // a negative step moves away
    for (const MoveCase& c : moves) {
        SCOPED_TRACE(c.step);
        EXPECT_TRUE(Near(Vector3::MoveTowards(c.from, c.to, c.step), c.out));
    }
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 1}, 5), Vector2(0, 1));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, {0, 0, 0, 4}, 1), Vector4(0, 0, 0, 1));
}

TEST(VectorTest, IndexingAndConversions) {
    Vector3 v{1, 2, 3};
    v[1] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 11.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    EXPECT_THROW(Vector4()[4], std::out_of_range);

    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1), Vector4(1, 2, 3, 1));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(2.0f * v, v * 2.0f);
    EXPECT_EQ(-v / 2.0f, Vector3(-0.5f, -3.5f, -1.5f));
}
