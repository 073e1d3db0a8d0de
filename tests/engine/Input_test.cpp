#include "engine/core/Input.h"
#include "support/EngineFixture.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;

TEST_F(EngineTest, KeysAreDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    Input::PressKey(KeyCode::A);
    EXPECT_FALSE(Input::GetKey(KeyCode::A)); // takes effect next frame
    engine->Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    engine->Step(0.016f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Input::ReleaseKey(KeyCode::A);
    engine->Step(0.016f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    engine->Step(0.016f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));

    // A tap within one frame is both down and up in that frame.
    Input::PressKey(KeyCode::Escape);
    Input::ReleaseKey(KeyCode::Escape);
    engine->Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    EXPECT_EQ(KeyCodeFromName("LeftControl"), KeyCode::LeftControl);
    EXPECT_EQ(KeyCodeFromName("F12"), KeyCode::F12);
    EXPECT_EQ(KeyCodeFromName("f12"), std::nullopt);
    EXPECT_EQ(EnumName(KeyCode::Alpha1), "Alpha1");
}

TEST_F(EngineTest, MouseAndTouchPhasesPerFrame) {
    Input::MoveMouse({100, 50});
    Input::PressMouseButton(0);
    engine->Step(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::MoveMouse({110, 40});
    Input::Scroll({0, 2});
    engine->Step(0.016f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2.0f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::BeginTouch(7, {10, 10});
    engine->Step(0.016f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine->Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::MoveTouch(7, {15, 12});
    engine->Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 5.0f);
    Input::EndTouch(7);
    engine->Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine->Step(0.016f);
    EXPECT_EQ(Input::touchCount(), 0);
}

namespace {

// What a frame shows of the mouse, the touches and the typed text.
std::string FrameShows() {
    std::string s = fmt::format("mouse {},{}", Input::mousePosition().x, Input::mousePosition().y);
    s += Input::GetMouseButtonDown(0) ? " down" : "";
    s += Input::GetMouseButtonUp(0) ? " up" : "";
    s += Input::GetMouseButton(0) ? " held" : "";
    s += Input::mouseScrollDelta().y != 0 ? fmt::format(" wheel {}", Input::mouseScrollDelta().y) : "";
    for (const Touch& t : Input::touches()) {
        s += fmt::format(" touch {} {} {},{}", t.fingerId, EnumName(t.phase), t.position.x, t.position.y);
    }
    return Input::inputString().empty() ? s : s + " text " + Input::inputString();
}

} // namespace

TEST_F(EngineTest, EventsAFrameCouldNotShowWaitForTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void()> feed; // all between two frames
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"a click, then a move away",
         [] {
             Input::MoveMouse({10, 10});
             Input::PressMouseButton(0);
             Input::ReleaseMouseButton(0);
             Input::MoveMouse({90, 10});
         },
         {"mouse 10,10 down up", "mouse 90,10"}},
        {"moves, then a click: the click where the moves ended",
         [] {
             Input::MoveMouse({10, 10});
             Input::MoveMouse({50, 10});
             Input::PressMouseButton(0);
             Input::ReleaseMouseButton(0);
         },
         {"mouse 50,10 down up", "mouse 50,10"}},
        {"a press, then a move",
         [] {
             Input::MoveMouse({10, 10});
             Input::PressMouseButton(0);
             Input::MoveMouse({90, 10});
             Input::ReleaseMouseButton(0);
         },
         {"mouse 10,10 down held", "mouse 90,10 up"}},
        {"two clicks",
         [] {
             Input::PressMouseButton(0);
             Input::ReleaseMouseButton(0);
             Input::PressMouseButton(0);
             Input::ReleaseMouseButton(0);
         },
         {"mouse 0,0 down up", "mouse 0,0 down up"}},
        {"a wheel step, then a move",
         [] {
             Input::MoveMouse({10, 10});
             Input::Scroll({0, -1});
             Input::MoveMouse({90, 10});
         },
         {"mouse 10,10 wheel -1", "mouse 90,10"}},
        {"a touch begins, then moves",
         [] {
             Input::BeginTouch(3, {10, 10});
             Input::MoveTouch(3, {10, 40});
         },
         {"mouse 0,0 touch 3 Began 10,10", "mouse 0,0 touch 3 Moved 10,40"}},
        {"a tap in one frame",
         [] {
             Input::BeginTouch(3, {10, 10});
             Input::EndTouch(3);
         },
         {"mouse 0,0 touch 3 Ended 10,10", "mouse 0,0"}},
        {"two taps of one finger",
         [] {
             Input::BeginTouch(3, {10, 10});
             Input::EndTouch(3);
             Input::BeginTouch(3, {60, 10});
             Input::EndTouch(3);
         },
         {"mouse 0,0 touch 3 Ended 10,10", "mouse 0,0 touch 3 Ended 60,10"}},
        {"events wait one frame at most",
         [] {
             Input::MoveMouse({10, 10});
             Input::PressMouseButton(0);
             Input::ReleaseMouseButton(0);
             Input::MoveMouse({50, 10});
             Input::PressMouseButton(0);
             Input::ReleaseMouseButton(0);
             Input::MoveMouse({90, 10});
         },
         {"mouse 10,10 down up", "mouse 90,10 down up", "mouse 90,10"}},
        {"text keeps its place among the events that wait",
         [] {
             Input::TypeText("a");
             Input::PressMouseButton(0);
             Input::ReleaseMouseButton(0);
             Input::MoveMouse({90, 10});
             Input::TypeText("b");
         },
         {"mouse 0,0 down up text a", "mouse 90,10 text b"}},
    };
    for (const Case& c : cases) {
        Input::Reset();
        c.feed();
        std::vector<std::string> frames;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            engine->Step(0.016f);
            frames.push_back(FrameShows());
        }
        EXPECT_EQ(frames, c.frames) << c.name;
    }
}
