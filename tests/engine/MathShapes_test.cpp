#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;
using mathtest::Near;

TEST(RectTest, SettingAnEdgeKeepsTheOppositeOne) {
    struct Case {
        const char* what;
        void (*set)(Rect&);
        Rect expected;
    };
    // Every case starts from (x 10, y 20, width 100, height 50).
    const Case cases[] = {
        {"xMin", [](Rect& r) { r.SetXMin(0); }, {0, 20, 110, 50}},
        {"yMin", [](Rect& r) { r.SetYMin(30); }, {10, 30, 100, 40}},
        {"xMax", [](Rect& r) { r.SetXMax(50); }, {10, 20, 40, 50}},
        {"yMax", [](Rect& r) { r.SetYMax(10); }, {10, 20, 100, -10}},
        {"min",
         [](Rect& r) {
             r.SetMin({0, 0});
         },
         {0, 0, 110, 70}},
        {"max",
         [](Rect& r) {
             r.SetMax({20, 30});
         },
         {10, 20, 10, 10}},
        {"position",
         [](Rect& r) {
             r.SetPosition({1, 2});
         },
         {1, 2, 100, 50}},
        {"center",
         [](Rect& r) {
             r.SetCenter({0, 0});
         },
         {-50, -25, 100, 50}},
        {"size",
         [](Rect& r) {
             r.SetSize({4, 6});
         },
         {10, 20, 4, 6}},
    };
    for (const Case& c : cases) {
        Rect r{10, 20, 100, 50};
        c.set(r);
        EXPECT_EQ(r, c.expected) << c.what;
    }
    const Rect r = Rect::MinMaxRect(-1, -2, 3, 4);
    EXPECT_EQ(r, Rect(-1, -2, 4, 6));
    EXPECT_EQ(r.center(), Vector2(1, 1));
    EXPECT_EQ(r.max(), Vector2(3, 4));
}

TEST(RectTest, ContainsIsHalfOpenAndOverlapsNeedsArea) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Vector2 p;
        bool inside;
    };
    const Case cases[] = {{{0, 0}, true},   {{5, 5}, true},   {{9.99f, 9.99f}, true},
                          {{10, 5}, false}, {{5, 10}, false}, {{-0.01f, 5}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.p), c.inside) << fmt::format("{}", c.p);
        EXPECT_EQ(r.Contains(Vector3(c.p, 99.0f)), c.inside) << "z is ignored";
    }
    EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5})); // touching edges
    EXPECT_FALSE(r.Overlaps({0, -5, 5, 5}));

    const Rect s{10, 20, 100, 50};
    EXPECT_EQ(Rect::NormalizedToPoint(s, {0.5f, 1}), Vector2(60, 70));
    EXPECT_EQ(Rect::NormalizedToPoint(s, {-1, 2}), Vector2(10, 70)); // clamped
    EXPECT_EQ(Rect::PointToNormalized(s, {35, 45}), Vector2(0.25f, 0.5f));
    EXPECT_EQ(Rect::PointToNormalized(s, {0, 1000}), Vector2(0, 1));
}

TEST(ColorTest, FloatToByteClampsAndRounds) {
    struct Case {
        float in;
        std::uint8_t out;
    };
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {0.5f, 128}, // 127.5 rounds to the even 128
        {-0.2f, 0},
        {1.7f, 255},
        {0.1f, 26},
        {0.2f, 51},
        {0.998f, 254},
        {0.999f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const Color32 b = Color(c.in, 0, 1, c.in);
        EXPECT_EQ(b, Color32(c.out, 0, 255, c.out));
    }
    // Every byte survives the trip through float.
    for (int v = 0; v < 256; ++v) {
        const auto byte = static_cast<std::uint8_t>(v);
        const Color c = Color32(byte, byte, byte, byte);
        ASSERT_EQ(Color32(c), Color32(byte, byte, byte, byte)) << v;
    }
    EXPECT_EQ(static_cast<Color>(Color32(255, 0, 128, 255)), Color(1, 0, 128.0f / 255.0f, 1));
}

TEST(ColorTest, ArithmeticLerpAndGrayscale) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2), Color::white);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, -1), Color::black);
    EXPECT_EQ(Color::Lerp(Color::clear, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::gray, 2), Color::white);
    EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1, 0), Color(0.5f, 0.25f, 1, 0));
    EXPECT_EQ(Color::grey, Color::gray);
    EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::red.grayscale(), 0.299f, 1e-6f);
}

TEST(BoundsTest, ContainmentGrowthAndRays) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.extents, Vector3(1, 1, 1));
    EXPECT_TRUE(b.Contains({1, -1, 1})); // faces are inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2}))); // touching
    EXPECT_FALSE(b.Intersects(Bounds({4.1f, 0, 0}, {2, 2, 2})));

    const Bounds box({0, 0, 0}, {2, 2, 2});
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    const Case cases[] = {
        {Ray({0, 0, -5}, {0, 0, 1}), true, 4},
        {Ray({0, 0, -5}, {0, 0, 10}), true, 4}, // direction is normalised
        {Ray({0, 0, 0}, {1, 0, 0}), true, -1},  // from inside: the entry lies behind
        {Ray({0, 0, -5}, {0, 0, -1}), false, 0},
        {Ray({0, 5, -5}, {0, 0, 1}), false, 0}, // parallel, outside
        {Ray({-5, -5, -5}, {1, 1, 1}), true, 6.92820323f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}", c.ray));
        float distance = 0;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit);
        EXPECT_EQ(box.IntersectRay(c.ray), c.hit);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-5f);
        }
    }
}

TEST(PlaneTest, DistancesAndRaycasts) {
    const Plane ground(Vector3::up, Vector3(0, 2, 0));
    EXPECT_EQ(ground.distance, -2.0f);
    EXPECT_NEAR(ground.GetDistanceToPoint({5, 5, 5}), 3.0f, 1e-6f);
    EXPECT_NEAR(ground.GetDistanceToPoint({0, 0, 0}), -2.0f, 1e-6f);
    EXPECT_TRUE(ground.GetSide({0, 3, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({1, 7, 1}), Vector3(1, 2, 1));
    EXPECT_EQ(Plane(Vector3(0, 10, 0), 0.0f).normal, Vector3::up);
    // Left-handed winding: (0,0,0), (0,0,1), (1,0,0) faces up.
    EXPECT_EQ(Plane(Vector3::zero, Vector3::forward, Vector3::right).normal, Vector3::up);

    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    const Case cases[] = {
        {Ray({0, 10, 0}, {0, -1, 0}), true, 8},
        {Ray({0, 10, 0}, {0, -1, 1}), true, 11.3137085f},
        {Ray({0, 10, 0}, {0, 1, 0}), false, -8}, // the plane is behind
        {Ray({0, 10, 0}, {1, 0, 0}), false, 0},  // parallel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}", c.ray));
        float enter = 99;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
        if (c.hit) {
            EXPECT_NEAR(c.ray.GetPoint(enter).y, 2.0f, 1e-5f);
        }
    }
}

TEST(MathFormatTest, TypesPrintAsTheEngineDoes) {
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("{}", Vector2(1, 2.26f)), "(1.0, 2.3)"},
        {fmt::format("{}", Vector3(1, 2, 3)), "(1.0, 2.0, 3.0)"},
        {fmt::format("{}", Vector3(-0.01f, -0.06f, 0)), "(0.0, -0.1, 0.0)"}, // no "-0.0"
        {fmt::format("{}", Vector4(1, 2, 3, 4)), "(1.0, 2.0, 3.0, 4.0)"},
        {fmt::format("{}", Quaternion::identity), "(0.0, 0.0, 0.0, 1.0)"},
        {fmt::format("{}", Rect(0, 0, 1, 1)), "(x:0.00, y:0.00, width:1.00, height:1.00)"},
        {fmt::format("{}", Color::red), "RGBA(1.000, 0.000, 0.000, 1.000)"},
        {fmt::format("{}", Color32(255, 0, 7, 255)), "RGBA(255, 0, 7, 255)"},
        {fmt::format("{}", Bounds({0, 0, 0}, {1, 1, 1})),
         "Center: (0.0, 0.0, 0.0), Extents: (0.5, 0.5, 0.5)"},
        {fmt::format("{}", Ray({1, 0, 0}, {0, 0, 2})), "Origin: (1.0, 0.0, 0.0), Dir: (0.0, 0.0, 1.0)"},
        {fmt::format("{}", Plane(Vector3::up, 2.0f)), "(normal:(0.0, 1.0, 0.0), distance:2.0)"},
        {fmt::format("{}", Matrix4x4::Translate({1, 2, 3})),
         "1.00000\t0.00000\t0.00000\t1.00000\n0.00000\t1.00000\t0.00000\t2.00000\n"
         "0.00000\t0.00000\t1.00000\t3.00000\n0.00000\t0.00000\t0.00000\t1.00000\n"},
    };
    for (const auto& [got, want] : cases) {
        EXPECT_EQ(got, want);
    }
}
