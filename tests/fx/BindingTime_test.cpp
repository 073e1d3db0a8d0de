// A binding's time step at chosen times: once-bindings up to and just past their end, looping
// bindings wrapped into their loop at cycleOffset, and a wrapping loop leaving the time of the
// bindings after it alone. The curve is v = t, so the value written is the time used.
#include "FxFixture.h"

#include <gtest/gtest.h>

namespace fxtest {
namespace {

using Manager = FastAnimation::FastAnimationManager;

struct BindingTimeTest : FxTest {
    // An animation of `meter`'s level with one field binding.
    FastAnimation::FastAnimation* Animate(Meter* meter, float animLength, float cycleOffset,
                                          float validLength) {
        AnimationBuilder b(meter->gameObject());
        const int line = b.Line(0, 0, 10, 10);
        b.Add(meter->transform(), meter, PropertySetterType::Default,
              Binding("Meter/level", {"level"}, SerializedPropertyType::Float, {line}, animLength,
                      cycleOffset, validLength));
        return b.Play();
    }
};

struct TimeCase {
    const char* what;
    float animLength;
    float cycleOffset;
    float validLength;
    std::vector<float> times;
    std::vector<float> written;
};

TEST_F(BindingTimeTest, AppliesBindingsAtTheirOwnTimes) {
    const TimeCase cases[] = {
        {"once: applied up to and just past its end", 1, -1, 1, {0.5f, 1.02f, 1.05f, 2}, {0.5f, 1.02f}},
        {"once: the time-0 pass starts it again", 1, -1, 1, {1.5f, 2, 0, 0.5f}, {1.5f, 0, 0.5f}},
        {"loop: past its length it wraps into the loop", 2, 0.5f, 2, {2.3f}, {0.8f}},
        {"loop: at its length it does not wrap", 2, 0.5f, 2, {2}, {2}},
        {"loop from 0: whole loops and a half", 2, 0, 2, {4, 5.5f}, {0, 1.5f}},
        {"loop: not applied past validLength, applied once wrapped", 2, 0.5f, 1.5f, {1.7f, 2.3f}, {0.8f}},
        {"loop without length holds its end", 2, 2, 2, {3}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* meter = engine::GameObject::Create(c.what)->AddComponent<Meter>();
        FastAnimation::FastAnimation* animation = Animate(meter, c.animLength, c.cycleOffset, c.validLength);
        ASSERT_EQ(meter->writes, std::vector<float>{0.0f}) << "enabling evaluates at time 0";
        meter->writes.clear();
        for (float t : c.times) {
            Manager::Evaluate(*animation, t);
        }
        ASSERT_EQ(meter->writes.size(), c.written.size());
        for (std::size_t i = 0; i < c.written.size(); ++i) {
            EXPECT_NEAR(meter->writes[i], c.written[i], 1e-5f) << "write " << i;
        }
    }
}

TEST_F(BindingTimeTest, AWrappingLoopLeavesTheTimeOfLaterBindingsAlone) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* looped = holder->AddComponent<Meter>();
    auto* once = engine::GameObject::Create("Once")->AddComponent<Meter>();
    once->transform()->SetParent(holder->transform());
    AnimationBuilder b(holder);
    const int line = b.Line(0, 0, 10, 10);
    b.Add(holder->transform(), looped, PropertySetterType::Default,
          Binding("Meter/level", {"level"}, SerializedPropertyType::Float, {line}, 1, 0));
    b.Add(holder->transform(), once, PropertySetterType::Default,
          Binding("Meter/level", {"level"}, SerializedPropertyType::Float, {line}, 5));
    b.Add(once->transform(), once, PropertySetterType::Default,
          Binding("Meter/level", {"level"}, SerializedPropertyType::Float, {line}, 5));
    FastAnimation::FastAnimation* animation = b.Play();
    looped->writes.clear();
    once->writes.clear();
    Manager::Evaluate(*animation, 2.5f);
    EXPECT_NEAR(looped->level(), 0.5f, 1e-5f);
    ASSERT_EQ(once->writes.size(), 2u);
    EXPECT_NEAR(once->writes[0], 2.5f, 1e-5f) << "the next target group of the same transform group";
    EXPECT_NEAR(once->writes[1], 2.5f, 1e-5f) << "the next transform group";
    // A loop that wraps to exactly 0 does not make the rest of the pass a time-0 pass.
    Manager::Evaluate(*animation, 3.0f);
    EXPECT_NEAR(looped->level(), 0.0f, 1e-5f);
    EXPECT_NEAR(once->level(), 3.0f, 1e-5f);
}

TEST_F(BindingTimeTest, ALoopingGroupKeepsItsTargetGroupGoingAfterAOnceGroupEnds) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* meter = holder->AddComponent<Meter>();
    AnimationBuilder b(holder);
    const int line = b.Line(0, 0, 10, 10);
    const int on = b.Curve(engine::AnimationCurve::Constant(0, 1, 1));
    b.Add(holder->transform(), meter, PropertySetterType::Default,
          Binding("Meter/level", {"level"}, SerializedPropertyType::Float, {line}, 1, 0));
    b.Add(holder->transform(), meter, PropertySetterType::Component,
          Binding("Meter/m_Enabled", {"m_Enabled"}, SerializedPropertyType::Boolean, {on}, 1));
    FastAnimation::FastAnimation* animation = b.Play();
    const auto& target = animation->transformGroups[0].targetGroups[0];
    for (float t : {0.5f, 1.5f, 2.25f, 3.75f}) {
        Manager::Evaluate(*animation, t);
        EXPECT_NEAR(meter->level(), t - static_cast<int>(t), 1e-5f) << "at " << t;
        EXPECT_FALSE(target.outTime) << "at " << t;
    }
    EXPECT_TRUE(target.bindingGroups[1].outTime) << "the once group has finished";
    EXPECT_FALSE(target.bindingGroups[0].outTime);
}

} // namespace
} // namespace fxtest
