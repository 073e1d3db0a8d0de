// The engine's float curve: cubic Hermite segments between keys, steps at infinite tangents,
// clamped outside the keys, and its stored form.
#include "engine/core/SerializedFields.h"
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct CurveCase {
    const char* what;
    std::vector<Keyframe> keys;
    float time;
    float expected;
};

TEST(AnimationCurve, EvaluatesKnownKeysAndTangents) {
    const std::vector<Keyframe> flat{{0, 0, 0, 0}, {1, 1, 0, 0}};    // flat tangents: smoothstep
    const std::vector<Keyframe> sloped{{0, 1, 0, 2}, {2, 1, -2, 0}}; // tangents scaled by the span
    const std::vector<Keyframe> step{{0, 0, 0, kInf}, {1, 5, 0, 0}}; // infinite out tangent
    const std::vector<Keyframe> tent{{0, 0, 0, 1}, {1, 1, 1, -1}, {2, 0, -1, 0}};
    const std::vector<Keyframe> sameTime{{1, 2, 0, 0}, {1, 5, 0, 0}};
    const CurveCase cases[] = {
        {"before the first key", flat, -1.0f, 0.0f},
        {"at the first key", flat, 0.0f, 0.0f},
        {"smoothstep at a quarter", flat, 0.25f, 0.15625f},
        {"smoothstep at the middle", flat, 0.5f, 0.5f},
        {"at the last key", flat, 1.0f, 1.0f},
        {"after the last key", flat, 3.0f, 1.0f},
        {"tangents times the span: middle", sloped, 1.0f, 2.0f},
        {"tangents times the span: quarter", sloped, 0.5f, 1.75f},
        {"step holds the first value", step, 0.99f, 0.0f},
        {"step reaches the second key", step, 1.0f, 5.0f},
        {"second segment of three", tent, 1.5f, 0.5f},
        {"linear tangents give a line", tent, 0.25f, 0.25f},
        {"two keys at one time: after them", sameTime, 1.0f, 5.0f},
        {"two keys at one time: before them", sameTime, 0.5f, 2.0f},
        {"one key", {{3, 7, 1, 1}}, 10.0f, 7.0f},
        {"no keys", {}, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.expected, 1e-5f) << c.what;
    }
}

TEST(AnimationCurve, KeepsKeysInTimeOrder) {
    AnimationCurve curve({{2, 20, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(curve.keys().front().time, 0.0f);
    EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 1);
    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(1.5f), 3.0f, 1e-6f);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 9).Evaluate(0.3f), 9.0f);
}

TEST(AnimationCurve, StoredFormKeepsEveryKeyAndInfiniteTangents) {
    const AnimationCurve curve({{0, 1, 0, kInf}, {0.5f, 2, -kInf, 3}});
    const nlohmann::json stored = detail::CurveToJson(curve);
    EXPECT_EQ(stored, nlohmann::json::parse(R"([[0.0, 1.0, 0.0, "inf"], [0.5, 2.0, "-inf", 3.0]])"));
    EXPECT_EQ(detail::CurveFromJson(stored), curve);
    // Tangents may be left out; a key needs a time and a value.
    EXPECT_EQ(detail::CurveFromJson(nlohmann::json::parse("[[0, 1], [1, 2, 0.5]]")),
              AnimationCurve({{0, 1, 0, 0}, {1, 2, 0.5f, 0}}));
    for (const char* bad : {R"([[0]])", R"({"keys": []})", R"([[0, "a"]])", R"([[0, 1, "up"]])"}) {
        EXPECT_THROW(detail::CurveFromJson(nlohmann::json::parse(bad)), nlohmann::json::exception) << bad;
    }
}

} // namespace
