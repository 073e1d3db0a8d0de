#include "engine/core/ObjectStore.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using Calls = std::vector<std::string>;

TEST_F(EngineTest, AwakeAndEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    Add(go, "a");
    EXPECT_EQ(journal.calls, (Calls{"a.Awake", "a.OnEnable"}));
    engine->Step(0.016f);
    EXPECT_EQ(journal.calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(EngineTest, DisabledComponentAwakesOnActivationButStartsOnlyWhenEnabled) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    Recorder* r = Add(go, "a");
    r->SetEnabled(false);
    EXPECT_TRUE(journal.calls.empty()); // inactive object: nothing yet
    go->SetActive(true);
    EXPECT_EQ(journal.calls, (Calls{"a.Awake"})); // awake even though disabled
    engine->Step(0.016f);
    EXPECT_TRUE(journal.Of("Start").empty());
    r->SetEnabled(true);
    EXPECT_EQ(journal.calls.back(), "a.OnEnable"); // at once
    engine->Step(0.016f);
    EXPECT_EQ(journal.Of("Start"), (Calls{"a.Start"}));
    r->SetEnabled(false);
    EXPECT_EQ(journal.calls.back(), "a.OnDisable");
}

TEST_F(EngineTest, UpdatesFollowCreationOrderAcrossObjects) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    Add(second, "s1");
    Add(first, "f1");
    Add(second, "s2");
    engine->Step(0.016f);
    EXPECT_EQ(journal.Of("Start"), (Calls{"s1.Start", "f1.Start", "s2.Start"}));
    EXPECT_EQ(journal.Of("Update"), (Calls{"s1.Update", "f1.Update", "s2.Update"}));
    EXPECT_EQ(journal.Of("LateUpdate"), (Calls{"s1.LateUpdate", "f1.LateUpdate", "s2.LateUpdate"}));
}

TEST_F(EngineTest, DeactivatingAParentDisablesTheSubtreeAndInactiveChildrenStayQuiet) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    GameObject* off = GameObject::Create("off");
    child->transform()->SetParent(parent->transform());
    off->transform()->SetParent(parent->transform());
    off->SetActive(false);
    Add(parent, "p");
    Add(child, "c");
    Add(off, "off");
    journal.calls.clear();

    parent->SetActive(false);
    EXPECT_EQ(journal.calls, (Calls{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    journal.calls.clear();
    parent->SetActive(true);
    EXPECT_EQ(journal.calls, (Calls{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameDestroyImmediateIsNot) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Add(a, "a");
    Add(b, "b");
    Ref<GameObject> refA(a), refB(b);
    engine->Step(0.016f);
    journal.calls.clear();

    Object::Destroy(a);
    EXPECT_TRUE(refA); // still alive until the end of the frame
    EXPECT_TRUE(a->destroyPending());
    engine->Step(0.016f);
    EXPECT_TRUE(refA == nullptr);
    EXPECT_EQ(journal.Of("OnDestroy"), (Calls{"a.OnDestroy"}));
    // A pending destroy takes the object out of the frame at once: no update after Destroy.
    EXPECT_EQ(journal.Of("Update"), (Calls{"b.Update"}));

    journal.calls.clear();
    Object::DestroyImmediate(b);
    EXPECT_TRUE(refB == nullptr);
    EXPECT_EQ(journal.calls, (Calls{"b.OnDisable", "b.OnDestroy"}));
    EXPECT_THROW(refB->name(), MissingReferenceException);
}

TEST_F(EngineTest, DestroyingAParentTakesChildrenAndHeldComponentRefsReadNull) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    Ref<Recorder> childRecorder(Add(child, "c"));
    Add(parent, "p");
    Ref<Transform> childTransform(child->transform());
    journal.calls.clear();
    Object::DestroyImmediate(parent);
    EXPECT_EQ(journal.Of("OnDestroy"), (Calls{"p.OnDestroy", "c.OnDestroy"}));
    EXPECT_TRUE(childRecorder == nullptr);
    EXPECT_TRUE(childTransform == nullptr);
    EXPECT_EQ(ObjectStore::Count(), 0u);
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = Add(go, "a");
    Object::Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr); // pending components are not found
    engine->Step(0.016f);
    EXPECT_EQ(journal.Of("OnDestroy"), (Calls{"a.OnDestroy"}));
    EXPECT_TRUE(Ref<GameObject>(go));
    LogCapture capture;
    Object::Destroy(go->transform());
    EXPECT_TRUE(capture.Contains(LogType::Error, "Destroying the transform component is not permitted"));
}

TEST_F(EngineTest, ExceptionInAStepIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("bad update"); }
    };
    LogCapture capture;
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Thrower>();
    Add(go, "after");
    engine->Step(0.016f);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "bad update"));
    EXPECT_EQ(journal.Of("Update"), (Calls{"after.Update"}));
}

TEST_F(EngineTest, FixedStepsAccumulateScaledTime) {
    GameObject* go = GameObject::Create("a");
    Add(go, "a");
    Time::SetFixedDeltaTime(0.02f);
    // 0.05 s: two steps, 0.01 carried; then 0.01 more makes a third.
    engine->Step(0.05f);
    EXPECT_EQ(journal.Of("FixedUpdate").size(), 2u);
    engine->Step(0.01f);
    EXPECT_EQ(journal.Of("FixedUpdate").size(), 3u);
    // Paused time runs no fixed steps.
    Time::SetTimeScale(0);
    engine->Step(0.5f);
    EXPECT_EQ(journal.Of("FixedUpdate").size(), 3u);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.56f);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(EngineTest, FocusThenQuitThenDestroyInOrder) {
    GameObject* go = GameObject::Create("a");
    Add(go, "a");
    engine->Step(0.016f);
    journal.calls.clear();
    engine->SetFocus(false);
    engine->Quit();
    engine->Quit(); // runs once
    EXPECT_EQ(journal.calls, (Calls{"a.Focus(false)", "a.Quit", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineTest, SceneLoadKeepsObjectsMarkedToSurvive) {
    GameObject* kept = GameObject::Create("kept");
    GameObject* keptChild = GameObject::Create("child");
    keptChild->transform()->SetParent(kept->transform());
    GameObject* gone = GameObject::Create("gone");
    Object::DontDestroyOnLoad(keptChild); // applies to its root, with a warning
    Ref<GameObject> refKept(kept), refGone(gone);
    engine->LoadScene("next");
    EXPECT_TRUE(refKept);
    EXPECT_TRUE(refGone == nullptr);
    EXPECT_EQ(engine->activeSceneName(), "next");
}
