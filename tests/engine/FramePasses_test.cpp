// The frame's passes visit only the behaviours that take part in them, and still in creation
// order with the lifecycle's rules: which calls a class overrides, the start queue, the activity
// kept for the hierarchy, and changes made during a pass.
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::Recorder;
using Calls = std::vector<std::string>;

namespace {

struct UpdateOnly : Behaviour {
    void Update() override {}
};
struct LateOnly : Behaviour {
    void LateUpdate() override {}
};
struct InheritsUpdate : UpdateOnly {};
struct FixedAndLate : InheritsUpdate {
    void FixedUpdate() override {}
    void LateUpdate() override {}
};
struct Plain : Behaviour {
    void Start() override {}
};
struct Overloaded : Behaviour {
    void Update(int) {}
};
class Hidden : public Behaviour {
    void Update() override {}
};
class Registered : public Behaviour {
    ZOR_OBJECT(Registered, Behaviour, "Test.FramePasses.Registered")
public:
    void LateUpdate() override {}
};

static_assert(FrameCallsOf<Behaviour>() == 0);
static_assert(FrameCallsOf<Plain>() == 0);
static_assert(FrameCallsOf<UpdateOnly>() == kUpdateCall);
static_assert(FrameCallsOf<LateOnly>() == kLateUpdateCall);
static_assert(FrameCallsOf<InheritsUpdate>() == kUpdateCall);
static_assert(FrameCallsOf<FixedAndLate>() == kEveryFrameCall);
// Names that cannot be compared count as overridden: such a behaviour is visited, never left out.
static_assert(FrameCallsOf<Overloaded>() & kUpdateCall);
static_assert(FrameCallsOf<Hidden>() & kUpdateCall);
static_assert(FrameCallsOf<Recorder>() == kEveryFrameCall);

// Records the calls of one kind; optionally acts on others from inside its Update.
class Actor : public Behaviour {
    ZOR_OBJECT(Actor, Behaviour, "Test.Actor")
public:
    Actor(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void Start() override {
        journal_.Add(tag_, "Start");
        if (onStart) {
            onStart();
        }
    }
    void Update() override {
        journal_.Add(tag_, "Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    std::function<void()> onStart;
    std::function<void()> onUpdate;

private:
    Journal& journal_;
    std::string tag_;
};

} // namespace

class FramePassesTest : public EngineTest {
protected:
    Actor* Act(GameObject* go, const std::string& tag) { return go->AddComponent<Actor>(journal, tag); }
};

TEST_F(FramePassesTest, BehavioursTakePartInTheCallsTheirClassesOverride) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<UpdateOnly>();
    go->AddComponent<FixedAndLate>();
    EXPECT_EQ(go->GetComponents<UpdateOnly>()[0]->frameCalls(), kUpdateCall);
    EXPECT_EQ(go->GetComponents<UpdateOnly>()[1]->frameCalls(), kEveryFrameCall);
    // Made by type name: the registered factory knows the class.
    TypeRegistry::Register<Registered>();
    auto made = TypeRegistry::Create("Test.FramePasses.Registered");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<Behaviour*>(made.get())->frameCalls(), kLateUpdateCall);
    // Made elsewhere and handed over: every call, since its class is not known here.
    auto* handed = static_cast<Behaviour*>(go->AddComponent(std::make_unique<UpdateOnly>()));
    EXPECT_EQ(handed->frameCalls(), kEveryFrameCall);
}

TEST_F(FramePassesTest, ABehaviourThatStartsLateUpdatesInCreationOrder) {
    GameObject* go = GameObject::Create("a");
    Actor* first = Act(go, "first");
    first->SetEnabled(false);
    Act(go, "second");
    Act(go, "third");
    engine->Step(0.016f);
    journal.calls.clear();
    first->SetEnabled(true);
    engine->Step(0.016f);
    EXPECT_EQ(journal.calls, (Calls{"first.Start", "first.Update", "second.Update", "third.Update"}));
}

TEST_F(FramePassesTest, StartsFollowTheScanOfEveryBehaviourMadeBeforeThePass) {
    // Enabled by an earlier behaviour's Start: starts in the same pass. Enabled by a later one's:
    // the pass went past it, so it starts next frame. Made during the pass: next frame.
    GameObject* go = GameObject::Create("a");
    Actor* early = Act(go, "early");
    Actor* enabler = Act(go, "enabler");
    Actor* late = Act(go, "late");
    early->SetEnabled(false);
    late->SetEnabled(false);
    enabler->onStart = [&] {
        early->SetEnabled(true);
        late->SetEnabled(true);
        Act(go, "made");
    };
    engine->Step(0.016f);
    EXPECT_EQ(journal.Of("Start"), (Calls{"enabler.Start", "late.Start"}));
    EXPECT_EQ(journal.Of("Update"), (Calls{"enabler.Update", "late.Update"}));
    journal.calls.clear();
    engine->Step(0.016f);
    EXPECT_EQ(journal.Of("Start"), (Calls{"early.Start", "made.Start"}));
    EXPECT_EQ(journal.Of("Update"), (Calls{"early.Update", "enabler.Update", "late.Update", "made.Update"}));
}

TEST_F(FramePassesTest, ABehaviourDisabledAgainBeforeItsFrameDoesNotStartUntilEnabled) {
    GameObject* go = GameObject::Create("a");
    Actor* a = Act(go, "a");
    a->SetEnabled(false);
    engine->Steps(2, 0.016f);
    a->SetEnabled(true);
    a->SetEnabled(false);
    engine->Steps(2, 0.016f);
    EXPECT_TRUE(journal.Of("Start").empty());
    a->SetEnabled(true);
    engine->Step(0.016f);
    EXPECT_EQ(journal.Of("Start"), (Calls{"a.Start"}));
}

TEST_F(FramePassesTest, ActivityFollowsParentsThroughSetActiveAndSetParent) {
    // A chain eight deep; the deepest object carries the behaviour.
    std::vector<GameObject*> chain;
    for (int i = 0; i < 8; ++i) {
        chain.push_back(GameObject::Create("level" + std::to_string(i)));
        if (i > 0) {
            chain[i]->transform()->SetParent(chain[i - 1]->transform());
        }
    }
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    Act(chain.back(), "deep");
    engine->Step(0.016f);
    struct Case {
        std::function<void()> change;
        bool active;
    } cases[] = {
        {[&] { chain[0]->SetActive(false); }, false},
        {[&] { chain[3]->SetActive(false); }, false},
        {[&] { chain[0]->SetActive(true); }, false}, // level 3 is still off
        {[&] { chain[3]->SetActive(true); }, true},
        {[&] { chain[5]->transform()->SetParent(off->transform()); }, false},
        {[&] { off->SetActive(true); }, true},
        {[&] { off->SetActive(false); }, false},
        {[&] { chain[5]->transform()->SetParent(nullptr); }, true},
        {[&] { chain[5]->transform()->SetParent(chain[4]->transform()); }, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].change();
        journal.calls.clear();
        engine->Step(0.016f);
        EXPECT_EQ(chain.back()->activeInHierarchy(), cases[i].active) << "case " << i;
        EXPECT_EQ(journal.Of("Update").size(), cases[i].active ? 1u : 0u) << "case " << i;
    }
}

TEST_F(FramePassesTest, ChangesMadeDuringAPassTakeEffectForTheRestOfIt) {
    GameObject* go = GameObject::Create("a");
    GameObject* other = GameObject::Create("b");
    Actor* first = Act(go, "first");
    Actor* disabled = Act(go, "disabled");
    Actor* destroyed = Act(go, "destroyed");
    Act(other, "deactivated");
    Act(go, "last");
    engine->Step(0.016f);
    journal.calls.clear();
    first->onUpdate = [&] {
        disabled->SetEnabled(false);
        Object::Destroy(destroyed);
        other->SetActive(false);
        Act(go, "made");
    };
    engine->Step(0.016f);
    EXPECT_EQ(journal.Of("Update"), (Calls{"first.Update", "last.Update"}));
    EXPECT_EQ(journal.Of("Start"), (Calls{}));
    journal.calls.clear();
    first->onUpdate = nullptr;
    disabled->SetEnabled(true);
    other->SetActive(true);
    engine->Step(0.016f);
    EXPECT_EQ(journal.Of("Update"),
              (Calls{"first.Update", "disabled.Update", "deactivated.Update", "last.Update", "made.Update"}));
}

TEST_F(FramePassesTest, DestroyingMostBehavioursKeepsTheOthersInOrder) {
    std::vector<Actor*> actors;
    GameObject* go = GameObject::Create("a");
    for (int i = 0; i < 40; ++i) {
        actors.push_back(Act(go, std::to_string(i)));
    }
    engine->Step(0.016f);
    const std::size_t before = Lifecycle::Count();
    for (int i = 0; i < 40; ++i) {
        if (i % 10 != 3) {
            Object::DestroyImmediate(actors[i]);
        }
    }
    EXPECT_EQ(Lifecycle::Count(), before - 36);
    journal.calls.clear();
    Act(go, "new");
    engine->Steps(2, 0.016f);
    EXPECT_EQ(journal.Of("Update"), (Calls{"3.Update", "13.Update", "23.Update", "33.Update", "new.Update",
                                           "3.Update", "13.Update", "23.Update", "33.Update", "new.Update"}));
}

TEST_F(FramePassesTest, DestroyingAnOwnerStopsOnlyItsRoutines) {
    auto wait = [](int& resumed) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++resumed;
        }
    };
    int keptResumed = 0, goneResumed = 0;
    Actor* kept = Act(GameObject::Create("kept"), "kept");
    Actor* gone = Act(GameObject::Create("gone"), "gone");
    Coroutine keptRoutine = kept->StartCoroutine(wait(keptResumed));
    Coroutine goneRoutine = gone->StartCoroutine(wait(goneResumed));
    gone->StartCoroutine(wait(goneResumed));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 3u);
    Object::DestroyImmediate(gone->gameObject());
    EXPECT_TRUE(goneRoutine.done());
    EXPECT_FALSE(goneRoutine); // let go at once
    EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);
    engine->Steps(2, 0.016f);
    EXPECT_EQ(keptResumed, 2);
    EXPECT_EQ(goneResumed, 0);
    EXPECT_FALSE(keptRoutine.done());
}
