// The tween manager: easing values, frame timing, completion and kill semantics, targets that go
// away, and callbacks that start or kill tweens.
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/tween/TweenManager.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

struct TweensTest : uitest::UiTest {
    Transform* Thing(const std::string& name = "o") { return GameObject::Create(name)->transform(); }
};

// Starts a tween from its Update, as a script would in the middle of a frame.
class Starter : public Behaviour {
    ZOR_OBJECT(Starter, Behaviour, "Test.Starter")
public:
    std::function<void()> start;
    void Update() override {
        if (start) {
            std::exchange(start, nullptr)();
        }
    }
};

TEST(EaseTest, ClosedFormsAtTheMiddleAndEveryEaseFromZeroToOne) {
    struct Case {
        Ease ease;
        float half;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::Unset, 0.75f},         {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InOutQuad, 0.5f},      {Ease::InQuart, 0.0625f},    {Ease::OutQuart, 0.9375f},
        {Ease::OutBack, 1.0876975f},  {Ease::InBack, -0.0876975f}, {Ease::InSine, 0.29289322f},
        {Ease::OutSine, 0.70710677f}, {Ease::InExpo, 0.03125f},    {Ease::OutExpo, 0.96875f},
        {Ease::OutBounce, 0.765625f}, {Ease::InBounce, 0.234375f}, {Ease::InOutBack, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-6) << static_cast<int>(c.ease);
    }
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f) << e;
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), -2.0f), 0.0f) << e;
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 3.0f), 1.0f) << e;
    }
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0), 0.875f, 1e-6) << "overshoot 0 is OutCubic";
}

TEST_F(TweensTest, AThirdOfASecondAtTenthsCompletesInTheThirdAdvanceWithTheEndWrittenFirst) {
    Transform* t = Thing();
    std::vector<float> seen;
    Tweener tween = TweenManager::ScaleTo(t, 4.0f, 0.3f).SetEase(Ease::Linear).OnComplete([&] {
        seen.push_back(t->localScale().x);
    });
    Frame();
    EXPECT_NEAR(t->localScale().x, 2.0f, 1e-5);
    Frame();
    EXPECT_NEAR(t->localScale().x, 3.0f, 1e-5);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(seen.empty());
    Frame();
    EXPECT_EQ(seen, std::vector<float>{4.0f}) << "completion sees the exact end value";
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_NEAR(tween.elapsed(), 0.3f, 1e-5);
    EXPECT_FLOAT_EQ(tween.duration(), 0.3f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweensTest, TheDefaultEaseIsOutQuad) {
    Transform* t = Thing();
    TweenManager::LocalMoveTo(t, {10, 0, 0}, 1.0f);
    engine->Step(0.5f);
    EXPECT_NEAR(t->localPosition().x, 7.5f, 1e-5);
    TweenManager::SetDefaultEase(Ease::Linear);
    engine->Step(0.25f);
    EXPECT_NEAR(t->localPosition().x, 7.5f, 1e-5) << "Unset follows the default ease at each advance";
}

TEST_F(TweensTest, ATweenMadeDuringAFrameFirstMovesInTheNextFramesTweensPhase) {
    Transform* t = Thing();
    auto* starter = t->gameObject()->AddComponent<Starter>();
    Tweener tween;
    starter->start = [&] {
        tween = TweenManager::LocalMoveTo(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    };
    Frame();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(t->localPosition().x, 0.0f);
    EXPECT_EQ(tween.elapsed(), 0.0f);
    Frame();
    EXPECT_NEAR(t->localPosition().x, 0.1f, 1e-6);
}

TEST_F(TweensTest, KillWithoutCompletingWritesAndCallsNothing) {
    Transform* t = Thing();
    int completions = 0;
    Tweener scale = TweenManager::ScaleTo(t, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    Tweener move = TweenManager::LocalMoveTo(t, {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Frame();
    const Vector3 scaleThen = t->localScale();
    const Vector3 positionThen = t->localPosition();
    EXPECT_EQ(TweenManager::Kill(t), 2);
    Frames(20);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(t->localScale(), scaleThen);
    EXPECT_EQ(t->localPosition(), positionThen);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(scale.IsComplete());
    EXPECT_EQ(scale.elapsed(), 0.0f) << "a killed handle answers zeros";
    EXPECT_EQ(scale.target(), nullptr);
    EXPECT_EQ(TweenManager::Kill(t), 0);
}

TEST_F(TweensTest, KillCompletingWritesEachEndAndRunsEachCallbackInCreationOrder) {
    Transform* t = Thing();
    std::vector<std::string> order;
    TweenManager::ScaleTo(t, 2.0f, 1.0f).OnComplete([&] {
        order.push_back("scale " + std::to_string(t->localScale().x));
    });
    TweenManager::LocalMoveTo(t, {5, 0, 0}, 9.0f).SetDelay(3).OnComplete([&] {
        order.push_back("move " + std::to_string(t->localPosition().x));
    });
    Transform* other = Thing("other");
    Tweener untouched = TweenManager::ScaleTo(other, 3.0f, 1.0f);
    Frame();
    EXPECT_EQ(TweenManager::Kill(t, true), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"scale 2.000000", "move 5.000000"}));
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(other), 1);
    EXPECT_EQ(TweenManager::ActiveCount(t), 0);
}

TEST_F(TweensTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    Transform* t = Thing();
    bool completed = false;
    Tweener tween = TweenManager::ScaleTo(t, 2.0f, 0.2f).OnComplete([&] { completed = true; });
    Object::Destroy(t->gameObject());
    EXPECT_EQ(TweenManager::ActiveCount(), 0) << "destroy-pending targets count as gone";
    Frames(3);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tween.target(), nullptr);
    EXPECT_EQ(TweenManager::Kill(nullptr, true), 0);
}

TEST_F(TweensTest, CallbacksMayStartTweensThatMoveNextFrameAndKillTweensSafely) {
    Transform* t = Thing();
    Transform* other = Thing("other");
    Tweener second;
    Tweener victim = TweenManager::LocalMoveTo(other, {9, 0, 0}, 5.0f);
    Tweener first = TweenManager::ScaleTo(t, 2.0f, 0.1f).OnComplete([&] {
        second = TweenManager::LocalMoveTo(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
        first.Kill(true); // its own tween, already complete: nothing happens
        victim.Kill();
    });
    Frame();
    EXPECT_TRUE(first.IsComplete());
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(t->localPosition().x, 0.0f) << "made in this frame's tweens phase: moves next frame";
    EXPECT_FALSE(victim.IsActive());
    const float otherThen = other->localPosition().x;
    Frame();
    EXPECT_NEAR(t->localPosition().x, 0.1f, 1e-6);
    EXPECT_EQ(other->localPosition().x, otherThen);
}

TEST_F(TweensTest, DelayAndUnscaledTime) {
    Transform* t = Thing();
    Tweener delayed = TweenManager::LocalMoveTo(t, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.15f);
    Frame();
    EXPECT_EQ(t->localPosition().x, 0.0f);
    Frame();
    EXPECT_NEAR(t->localPosition().x, 0.05f, 1e-5) << "the rest of the frame after the delay counts";
    delayed.Kill();

    Time::SetTimeScale(0);
    Transform* u = Thing("unscaled");
    Transform* s = Thing("scaled");
    TweenManager::LocalMoveTo(u, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    TweenManager::LocalMoveTo(s, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frame();
    EXPECT_NEAR(u->localPosition().x, 0.1f, 1e-5);
    EXPECT_EQ(s->localPosition().x, 0.0f);
}

TEST_F(TweensTest, FadesAndColoursOfCanvasGroupsAndGraphics) {
    auto* group = GameObject::Create("group")->AddComponent<CanvasGroup>();
    auto* image = GameObject::Create("image")->AddComponent<RawImage>();
    image->SetColor(Color(1, 0, 0, 1));
    auto* tinted = GameObject::Create("tinted")->AddComponent<RawImage>();
    TweenManager::FadeTo(group, 0.0f, 0.2f).SetEase(Ease::Linear);
    TweenManager::FadeTo(image, 0.5f, 0.2f).SetEase(Ease::Linear);
    TweenManager::ColorTo(tinted, Color(0, 0, 1, 0), 0.2f).SetEase(Ease::Linear);
    Frame();
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5);
    EXPECT_NEAR(image->color().a, 0.75f, 1e-5);
    EXPECT_EQ(image->color().r, 1.0f) << "a fade keeps the colour";
    EXPECT_EQ(tinted->color(), Color(0.5f, 0.5f, 1, 0.5f));
    Frame();
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(tinted->color(), Color(0, 0, 1, 0));
}

TEST_F(TweensTest, MovesInWorldAndAnchoredSpaceAndAnyFloat) {
    Transform* parent = Thing("parent");
    parent->SetPosition({10, 0, 0});
    Transform* child = Thing("child");
    child->SetParent(parent, false);
    TweenManager::MoveTo(child, {0, 0, 0}, 0.1f);
    RectTransform* rect = MakeRect("rect");
    TweenManager::AnchorPosTo(rect, {30, 40}, 0.1f);
    float value = 1;
    TweenManager::FloatTo(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 3, 0.1f);
    Frame();
    EXPECT_EQ(child->position(), Vector3(0, 0, 0));
    EXPECT_EQ(child->localPosition(), Vector3(-10, 0, 0));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, 40));
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweensTest, KillAllAndNullTargetsAndZeroDurations) {
    EXPECT_FALSE(TweenManager::ScaleTo(nullptr, 1.0f, 1.0f).IsActive());
    Tweener none;
    none.SetEase(Ease::InBack).Kill(true);
    EXPECT_FALSE(none.IsComplete());
    Transform* t = Thing();
    int done = 0;
    TweenManager::ScaleTo(t, 5.0f, 0).OnComplete([&] { ++done; });
    TweenManager::ScaleTo(t, 5.0f, std::nanf("")).OnComplete([&] { ++done; });
    TweenManager::LocalMoveTo(t, {1, 0, 0}, 10).OnComplete([&] { ++done; });
    Frame();
    EXPECT_EQ(done, 2) << "a zero or NaN duration ends at the first advance";
    EXPECT_EQ(t->localScale(), Vector3(5, 5, 5));
    EXPECT_EQ(TweenManager::KillAll(true), 1);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(TweenManager::KillAll(), 0);
}

TEST_F(TweensTest, AThrowingCallbackIsLoggedAndTheNextTweenStillCompletes) {
    Transform* t = Thing();
    bool second = false;
    TweenManager::ScaleTo(t, 2.0f, 0.1f).OnComplete([] { throw std::runtime_error("bad"); });
    TweenManager::LocalMoveTo(t, {1, 0, 0}, 0.1f).OnComplete([&] { second = true; });
    LogCapture capture;
    Frame();
    EXPECT_TRUE(second);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "Tweener.OnComplete"));
}

TEST_F(TweensTest, TheEngineGoingAwayKillsEveryTween) {
    Transform* t = Thing();
    Tweener tween = TweenManager::ScaleTo(t, 2.0f, 1.0f);
    TweenManager::SetDefaultEase(Ease::InBack);
    engine.reset();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    EXPECT_EQ(TweenManager::defaultEase(), Ease::OutQuad);
    engine = std::make_unique<Engine>();
}

} // namespace
