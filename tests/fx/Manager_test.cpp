// The animation manager: made on first use and kept across scene loads, the list of enabled
// animations, one evaluation per frame, the pools, visibility at enabling, and after its end.
#include "FxFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <limits>

namespace fxtest {
namespace {

using engine::GameObject;
using Manager = FastAnimation::FastAnimationManager;
using K = SerializedPropertyType;
using S = PropertySetterType;

constexpr float kDt = 0.25f;

struct ManagerTest : FxTest {
    // An animation of the meter's level (v = t) held by the meter's own object.
    FastAnimation::FastAnimation* AnimateMeter(Meter* meter, bool play = true, float cycleOffset = -1) {
        AnimationBuilder b(meter->gameObject());
        const int line = b.Line(0, 0, 10, 10);
        b.Add(meter->transform(), meter, S::Default,
              Binding("Meter/level", {"level"}, K::Float, {line}, 10, cycleOffset));
        return play ? b.Play() : b.animation();
    }
    static Meter* NewMeter(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Meter>();
    }
    static void ExpectWrites(const Meter& meter, const std::vector<float>& expected) {
        ASSERT_EQ(meter.writes.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(meter.writes[i], expected[i], 1e-5f) << "write " << i;
        }
    }
};

TEST_F(ManagerTest, IsMadeOnFirstUseAndOutlivesSceneLoads) {
    EXPECT_EQ(TheManager(), nullptr);
    EXPECT_EQ(GameObject::Find("__FastAnimationManager"), nullptr);
    Meter* meter = NewMeter("Coin");
    AnimateMeter(meter);
    ASSERT_NE(TheManager(), nullptr);
    EXPECT_EQ(TheManager()->gameObject(), GameObject::Find("__FastAnimationManager"));
    EXPECT_EQ(TheManager()->updatingAnimations().count(), 1);

    FastAnimation::FastAnimationManager* first = TheManager();
    engine->LoadScene("next");
    EXPECT_EQ(TheManager(), first) << "kept across scene loads";
    EXPECT_EQ(TheManager()->updatingAnimations().count(), 0) << "the scene's animation went with the scene";
    Meter* next = NewMeter("Next");
    AnimateMeter(next);
    engine->Steps(2, kDt);
    EXPECT_EQ(next->writes.size(), 3u);
}

TEST_F(ManagerTest, EvaluatesEachEnabledAnimationOncePerFrameInEnableOrder) {
    Meter* a = NewMeter("A");
    Meter* b = NewMeter("B");
    FastAnimation::FastAnimation* second = AnimateMeter(b);
    FastAnimation::FastAnimation* first = AnimateMeter(a);
    EXPECT_EQ(TheManager()->updatingAnimations().ToVector(),
              (std::vector<FastAnimation::FastAnimation*>{second, first}));
    EXPECT_EQ(a->writes, std::vector<float>{0.0f}) << "enabling evaluates at time 0";
    engine->Steps(4, kDt);
    ExpectWrites(*a, {0, 0, 0.25f, 0.5f, 0.75f}); // one evaluation per frame
    EXPECT_EQ(first->animTime, 1.0f);

    // Disabling takes it out of the list; enabling again starts it at time 0, at the end of the list.
    first->SetEnabled(false);
    EXPECT_EQ(TheManager()->updatingAnimations().ToVector(),
              std::vector<FastAnimation::FastAnimation*>{second});
    a->writes.clear();
    engine->Steps(2, kDt);
    EXPECT_TRUE(a->writes.empty());
    EXPECT_EQ(b->writes.size(), 7u);
    first->SetEnabled(true);
    EXPECT_EQ(TheManager()->updatingAnimations().ToVector(),
              (std::vector<FastAnimation::FastAnimation*>{second, first}));
    engine->Steps(2, kDt);
    // Enabled between frames, after a frame of kDt: evaluated at 0, then the clock runs from kDt.
    ExpectWrites(*a, {0, 0.25f, 0.5f});

    // An animation enabled during the frame is evaluated at 0 at once and again by that frame's
    // late pass at the frame's time (its clock moves twice in its first frame).
    first->SetEnabled(false);
    a->writes.clear();
    struct Enabler : engine::Behaviour {
        FastAnimation::FastAnimation* target = nullptr;
        void Update() override {
            if (target) {
                target->SetEnabled(true);
                target = nullptr;
            }
        }
    };
    GameObject::Create("Enabler")->AddComponent<Enabler>()->target = first;
    engine->Steps(2, kDt);
    ExpectWrites(*a, {0, 0.25f, 0.5f});
}

TEST_F(ManagerTest, SharedAnimationsRunOnTheEnginesTime) {
    engine->Steps(3, kDt); // engine time 0.75
    Meter* meter = NewMeter("Shared");
    FastAnimation::FastAnimation* animation = AnimateMeter(meter, false);
    animation->shared = true;
    meter->gameObject()->SetActive(true);
    ExpectWrites(*meter, {0, 0.75f}); // at 0, then at the engine's time
    engine->Step(kDt);
    EXPECT_NEAR(meter->writes.back(), engine::Time::time(), 1e-5f);
}

TEST_F(ManagerTest, DestroyedAnimationsGiveTheirMapsAndBlocksBack) {
    GameObject* go = GameObject::Create("Glow");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    AnimationBuilder b(go);
    const int up = b.Line(0, 0, 1, 1);
    b.Add(go->transform(), renderer, S::Material, Binding("glow", {"material", "_Glow"}, K::Float, {up}, 1));
    FastAnimation::FastAnimation* animation = b.Play();
    EXPECT_EQ(Manager::propertyBlockPool.size(), 0u);
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(TheManager()->updatingAnimations().count(), 0);
    EXPECT_EQ(Manager::transToBlockPool.size(), 1u);
    EXPECT_EQ(Manager::transToGroupsPool.size(), 1u);
    ASSERT_EQ(Manager::propertyBlockPool.size(), 1u);
    EXPECT_TRUE(Manager::propertyBlockPool.front()->isEmpty());
    (void)animation;

    // The next animation takes them from the pools.
    Meter* meter = NewMeter("Next");
    AnimateMeter(meter);
    EXPECT_EQ(Manager::transToBlockPool.size(), 0u);
    EXPECT_EQ(Manager::transToGroupsPool.size(), 0u);
}

TEST_F(ManagerTest, AfterTheManagerIsGoneNothingIsListedAgain) {
    Meter* meter = NewMeter("Before");
    AnimateMeter(meter);
    engine::Object::DestroyImmediate(TheManager()->gameObject());
    EXPECT_EQ(Manager::Instance(), nullptr);
    Meter* late = NewMeter("After");
    AnimateMeter(late);
    engine->Steps(2, kDt);
    EXPECT_TRUE(late->writes.empty());
    EXPECT_EQ(GameObject::Find("__FastAnimationManager"), nullptr);
}

TEST_F(ManagerTest, AGroupWithoutItsTransformIsLoggedAndSkipped) {
    engine::LogCapture log;
    Meter* meter = NewMeter("Holder");
    AnimationBuilder b(meter->gameObject());
    const int line = b.Line(0, 0, 10, 10);
    GameObject* gone = GameObject::Create("Gone");
    b.Add(gone->transform(), meter, S::Default, Binding("Meter/level", {"level"}, K::Float, {line}, 10));
    engine::Object::DestroyImmediate(gone);
    b.Play();
    engine->Step(kDt);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "transGroup.transform = null! Name = Holder"));
    EXPECT_TRUE(meter->writes.empty());
}

TEST_F(ManagerTest, VisibilityIsDecidedWhenEnabled) {
    GameObject* root = GameObject::Create("Root");
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->transform()->SetParent(root->transform());
    auto* hidden = GameObject::Create("Hidden")->AddComponent<Meter>();
    hidden->transform()->SetParent(shelf->transform());
    shelf->SetActive(false);
    AnimationBuilder b(root);
    const int line = b.Line(0, 0, 10, 10);
    b.Add(hidden->transform(), hidden, S::Default, Binding("Meter/level", {"level"}, K::Float, {line}, 10));
    FastAnimation::FastAnimation* animation = b.Play();
    shelf->SetActive(true);
    engine->Steps(3, kDt);
    EXPECT_TRUE(hidden->writes.empty()) << "under an inactive parent when enabled: not evaluated";
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    engine->Step(kDt);
    EXPECT_EQ(hidden->writes.size(), 2u) << "visible from the next enabling";
}

TEST_F(ManagerTest, VisibilityWalksParentGroupsFirstAndStopsAtTheRoot) {
    // Groups listed child first; the parent group's object ends up under an inactive object. A
    // third group's transform is outside the animation's own, under a root of its own.
    GameObject* root = GameObject::Create("Root");
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->transform()->SetParent(root->transform());
    auto* parent = GameObject::Create("Parent")->AddComponent<Meter>();
    parent->transform()->SetParent(shelf->transform());
    auto* child = GameObject::Create("Child")->AddComponent<Meter>();
    child->transform()->SetParent(parent->transform());
    auto* outside = GameObject::Create("Outside")->AddComponent<Meter>();
    outside->transform()->SetParent(GameObject::Create("OutsideParent")->transform());
    AnimationBuilder b(root);
    const int line = b.Line(0, 0, 10, 10);
    for (Meter* m : {child, parent, outside}) {
        b.Add(m->transform(), m, S::Default, Binding("Meter/level", {"level"}, K::Float, {line}, 10));
    }
    FastAnimation::FastAnimation* animation = b.Play();
    EXPECT_EQ(child->writes.size(), 1u);
    EXPECT_EQ(outside->writes.size(), 1u) << "a walk past the animation's own transform ends at the root";
    // Enabled again with the shelf inactive: the child group follows its parent group's new answer.
    animation->SetEnabled(false);
    shelf->SetActive(false);
    animation->SetEnabled(true);
    shelf->SetActive(true);
    engine->Step(kDt);
    EXPECT_EQ(parent->writes.size(), 1u);
    EXPECT_EQ(child->writes.size(), 1u) << "the parent group is decided first, whatever the order";
    EXPECT_EQ(outside->writes.size(), 3u);
}

TEST_F(ManagerTest, AnAnimationEnabledByAnotherOnesSetterDoesNotDisturbIt) {
    // The outer animation activates a child whose own animation is then enabled (and evaluated)
    // inside the outer pass; the outer bindings after it still see their own animation and time.
    GameObject* root = GameObject::Create("Root");
    auto* before = root->AddComponent<Meter>();
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    child->SetActive(false);
    auto* inner = child->AddComponent<Meter>();
    auto* after = GameObject::Create("After")->AddComponent<Meter>();
    after->transform()->SetParent(root->transform());
    AnimateMeter(inner, false);
    AnimationBuilder b(root);
    const int line = b.Line(0, 0, 10, 10);
    const int on =
        b.Curve(engine::AnimationCurve({{0, 0, 0, std::numeric_limits<float>::infinity()}, {0.5f, 1, 0, 0}}));
    b.Add(root->transform(), before, S::Default, Binding("Meter/level", {"level"}, K::Float, {line}, 10));
    b.Add(child->transform(), child, S::SceneObject, Binding("active", {"m_IsActive"}, K::Boolean, {on}, 10));
    b.Add(after->transform(), after, S::Default, Binding("Meter/level", {"level"}, K::Float, {line}, 10));
    b.AlwaysUpdate(child->transform());
    b.Play();
    engine->Steps(3, kDt); // evaluated at 0, then 0, 0.25, 0.5: the child is activated in the last
    EXPECT_TRUE(child->activeSelf());
    // The inner animation started at its own time 0, and joined the same late pass at its clock.
    ExpectWrites(*inner, {0, 0.25f});
    EXPECT_NEAR(after->writes.back(), 0.5f, 1e-5f);
    EXPECT_NEAR(before->writes.back(), 0.5f, 1e-5f);
    engine->Step(kDt);
    EXPECT_NEAR(after->writes.back(), 0.75f, 1e-5f);
    EXPECT_NEAR(inner->writes.back(), 0.5f, 1e-5f);
}

} // namespace
} // namespace fxtest
