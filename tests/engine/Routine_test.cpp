#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;
using Calls = std::vector<std::string>;

namespace {

struct Host : Behaviour {};

Routine Child(Calls& log, int frames) {
    log.push_back("child begin");
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
        log.push_back("child frame " + std::to_string(Time::frameCount()));
    }
    log.push_back("child end");
}

Routine Parent(Calls& log) {
    log.push_back("parent begin");
    co_await Child(log, 2);
    log.push_back("parent after child " + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log.push_back("parent end " + std::to_string(Time::frameCount()));
}

} // namespace

TEST_F(EngineTest, FirstStepRunsInsideStartAndNestedResumeInTheSameFrame) {
    Calls log;
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    Coroutine c = host->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (Calls{"parent begin", "child begin"}));
    engine->Steps(4, 0.1f);
    EXPECT_EQ(log, (Calls{"parent begin", "child begin", "child frame 1", "child frame 2", "child end",
                          "parent after child 2", "parent end 3"}));
    EXPECT_TRUE(c.done());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(EngineTest, WaitsOnSecondsPredicatesCustomWaitsAndOtherRoutines) {
    struct Gate : CustomYield {
        bool open = false;
        bool keepWaiting() override { return !open; }
    } gate;
    struct Op : AsyncOperation {
        bool finished = false;
        bool isDone() const override { return finished; }
    };
    auto op = std::make_shared<Op>();
    Calls log;
    bool flag = false;
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    auto routine = [&]() -> Routine {
        co_await WaitForSeconds{0.25f};
        log.push_back("seconds at " + std::to_string(Time::frameCount()));
        co_await WaitUntil{[&] {
            return flag;
        }};
        log.push_back("flag");
        co_await gate;
        log.push_back("gate");
        co_await op;
        log.push_back("op");
    };
    host->StartCoroutine(routine());
    engine->Steps(2, 0.1f);
    EXPECT_TRUE(log.empty());
    engine->Step(0.1f); // time 0.3 >= 0.25
    EXPECT_EQ(log, (Calls{"seconds at 3"}));
    flag = true;
    engine->Step(0.1f);
    gate.open = true;
    engine->Step(0.1f);
    EXPECT_EQ(log.back(), "gate");
    op->finished = true;
    engine->Step(0.1f);
    EXPECT_EQ(log.back(), "op");
}

TEST_F(EngineTest, StoppingARoutineDestroysItWithItsChildAndOwnerDeactivationStopsAll) {
    Calls log;
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    Coroutine c = host->StartCoroutine(Parent(log));
    engine->Step(0.1f);
    host->StopCoroutine(c);
    engine->Steps(3, 0.1f);
    EXPECT_EQ(log, (Calls{"parent begin", "child begin", "child frame 1"}));
    EXPECT_TRUE(c.done());

    Calls second;
    host->StartCoroutine(Parent(second));
    host->gameObject()->SetActive(false);
    engine->Steps(3, 0.1f);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(EngineTest, AThrowingRoutineLogsEndsAndItsParentResumes) {
    LogCapture capture;
    Calls log;
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    auto parent = [&]() -> Routine {
        co_await failing();
        log.push_back("parent resumed");
    };
    host->StartCoroutine(parent());
    engine->Steps(2, 0.1f);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "routine failed"));
    EXPECT_EQ(log, (Calls{"parent resumed"}));
}

TEST_F(EngineTest, ARoutineMayStopItselfAndStartAnother) {
    Calls log;
    Host* host = GameObject::Create("h")->AddComponent<Host>();
    Coroutine self;
    auto other = [&]() -> Routine {
        log.push_back("other");
        co_return;
    };
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        host->StartCoroutine(other());
        host->StopCoroutine(self);
        log.push_back("still runs to its next wait");
        co_await NextFrame{};
        log.push_back("never");
    };
    self = host->StartCoroutine(routine());
    engine->Steps(3, 0.1f);
    EXPECT_EQ(log, (Calls{"other", "still runs to its next wait"}));
}
