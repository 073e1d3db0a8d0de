#include "engine/core/Input.h"
#include "support/EngineFixture.h"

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
