// The map camera's input components driven by replayed touches, mouse buttons and the wheel: pan,
// orbit with its pitch limits, zoom. The camera starts 45 degrees above the origin, looking along
// +z, 14.14 units away (offset (0, 10, -10)); the screen is 1000 x 500.
#include "MapCameraFixture.h"
#include "world/MainCameraMove.h"
#include "world/MainCameraRotate.h"
#include "world/MainCameraScale.h"

#include <cmath>

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using worldtest::ExpectNear;

constexpr float kM = 14.142136f; // the offset's length

struct MapCameraInputTest : worldtest::MapCameraTest {
    void SetUp() override {
        MapCameraTest::SetUp();
        Place({0, 0, 0}, {0, 10, -10});
    }
    float Pitch() const {
        float e = eye->transform()->localEulerAngles().x;
        return e > 90 ? e - 360 : e;
    }
    float Yaw() const { return eye->transform()->localEulerAngles().y; }
    void PressMouse(int button, const Vector2& at) {
        Input::MoveMouse(at);
        Input::PressMouseButton(button);
        Frame();
    }
    void DragMouse(const Vector2& to) {
        Input::MoveMouse(to);
        Frame();
    }
};

TEST_F(MapCameraInputTest, AMouseDragPansTheMapWithThePointer) {
    auto* move = eye->AddComponent<Zor::MainCameraMove>();
    PressMouse(0, {100, 100});
    DragMouse({1100, 100}); // the whole screen width to the right
    ExpectNear(controller->GetFocusPoint(), {-kM, 0, 0}, 1e-3f);
    ExpectNear(EyePosition(), Vector3(-kM, 10, -10), 1e-3f, "a pan jumps: no easing");
    DragMouse({1100, 600}); // and the whole height up
    ExpectNear(controller->GetFocusPoint(), {-kM, 0, -kM}, 1e-3f);
    Input::ReleaseMouseButton(0);
    Frame();
    DragMouse({0, 0});
    ExpectNear(controller->GetFocusPoint(), {-kM, 0, -kM}, 1e-3f, "the drag ended with the button");

    move->moveScale = {2, 0.5f};
    PressMouse(0, {500, 250});
    DragMouse({250, 0}); // a quarter of the width left, half the height down
    ExpectNear(controller->GetFocusPoint(), {-kM + 0.25f * kM * 2, 0, -kM + 0.5f * kM * 0.5f}, 1e-3f);
}

TEST_F(MapCameraInputTest, OneFingerPansAndASecondFingerEndsTheDrag) {
    eye->AddComponent<Zor::MainCameraMove>();
    Input::BeginTouch(0, {500, 250});
    Frame();
    Input::MoveTouch(0, {750, 250});
    Frame();
    ExpectNear(controller->GetFocusPoint(), {-0.25f * kM, 0, 0}, 1e-3f);
    Input::BeginTouch(1, {100, 100});
    Frame();
    Input::EndTouch(1);
    Frame();
    Input::MoveTouch(0, {1000, 250});
    Frame();
    ExpectNear(controller->GetFocusPoint(), {-0.25f * kM, 0, 0}, 1e-3f, "two touches ended the drag");
    Input::EndTouch(0);
    Frame();
    Input::BeginTouch(2, {0, 0});
    Frame();
    Input::MoveTouch(2, {0, 500});
    Frame();
    ExpectNear(controller->GetFocusPoint(), {-0.25f * kM, 0, -kM}, 1e-3f, "a new touch drags again");
}

TEST_F(MapCameraInputTest, PanningACameraThatLooksStraightDownFollowsItsUp) {
    eye->AddComponent<Zor::MainCameraMove>();
    Place({0, 0, 0}, {0, 10, 0});
    PressMouse(0, {500, 0});
    DragMouse({500, 500});
    const Vector3 focus = controller->GetFocusPoint();
    ASSERT_TRUE(std::isfinite(focus.x) && std::isfinite(focus.z)) << "no zero vector normalised into NaN";
    ExpectNear(focus, {0, 0, -10}, 1e-3f);
    DragMouse({0, 500});
    ExpectNear(controller->GetFocusPoint(), {5, 0, -10}, 1e-3f);
}

TEST_F(MapCameraInputTest, TheRightButtonOrbitsAboutTheFocusPoint) {
    eye->AddComponent<Zor::MainCameraRotate>();
    PressMouse(1, {500, 250});
    DragMouse({750, 250}); // 250 pixels: a quarter turn
    ExpectNear(controller->GetFocusDistance(), {-10, 10, 0}, 1e-3f);
    ExpectNear(controller->_curFocusDistance, controller->GetFocusDistance(), "no easing");
    EXPECT_NEAR(Yaw(), 90, 1e-2f);
    EXPECT_NEAR(Pitch(), 45, 1e-2f);
    Input::ReleaseMouseButton(1);
    Frame();
    DragMouse({1000, 250});
    ExpectNear(controller->GetFocusDistance(), {-10, 10, 0}, 1e-3f, "the orbit ended with the button");
}

TEST_F(MapCameraInputTest, OrbitingKeepsThePitchInsideItsLimits) {
    auto* rotate = eye->AddComponent<Zor::MainCameraRotate>();
    struct Case {
        const char* name;
        float sx, sy;
        float pitch, yaw;
    };
    const Case cases[] = {
        {"up to 81 degrees", 0, -50, 81, 0},          // tilt -36: 45 + 36
        {"88.2 would cross 85: kept", 0, -10, 81, 0}, // tilt -7.2
        {"the turn of the same movement applies", 250, -10, 81, 90},
        {"down to 9", 0, 100, 9, 90}, // tilt 72
        {"1.8 would cross 5: kept", 0, 10, 9, 90},
        {"too small to count", 0.005f, 0.005f, 9, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rotate->RotateCamera(c.sx, c.sy);
        Frame();
        EXPECT_NEAR(Pitch(), c.pitch, 1e-2f);
        EXPECT_NEAR(Yaw(), c.yaw, 1e-2f);
        EXPECT_NEAR(controller->GetFocusDistance().magnitude(), kM, 1e-3f) << "the length stays";
    }
}

TEST_F(MapCameraInputTest, OneFingerOrbitsByItsMovement) {
    eye->AddComponent<Zor::MainCameraRotate>();
    Input::BeginTouch(0, {500, 250});
    Frame();
    Input::MoveTouch(0, {250, 250});
    Frame();
    EXPECT_NEAR(Yaw(), 270, 1e-2f);
    Input::EndTouch(0);
    Frame();
    EXPECT_NEAR(Yaw(), 270, 1e-2f);
}

TEST_F(MapCameraInputTest, TheWheelZoomsTowardsTheFarAndNearOffsets) {
    auto* scale = eye->AddComponent<Zor::MainCameraScale>();
    scale->_miniFocusDistance = {0, 5, -5};
    scale->_maxFocusDistance = {0, 50, -50};
    std::vector<Vector3> heard;
    controller->onCameraScaleChangeCallback =
        Zor::MainCameraController::OnCameraScaleChangeCallback::FromFunction(
            [&](const Vector3& d) { heard.push_back(d); });

    Input::Scroll({0, -1}); // back: 5 units further away
    Frame();
    const Vector3 away = Vector3(0, 10, -10) + Vector3(0, 1, -1).normalized() * 5;
    ASSERT_EQ(heard.size(), 1u);
    ExpectNear(heard[0], away);
    ExpectNear(controller->GetFocusDistance(), away);
    ExpectNear(EyePosition(), away, 1e-3f, "the easing carried the camera in the same frame");

    Input::Scroll({0, 100}); // forward, far past the near goal
    Frame();
    ExpectNear(controller->GetFocusDistance(), {0, 5, -5});
    scale->ScaleCamera(1e6f);
    ExpectNear(controller->GetFocusDistance(), {0, 50, -50}, "never past the goal");
}

TEST_F(MapCameraInputTest, WithTheDefaultGoalsZoomPullsTheOffsetToOne) {
    auto* scale = eye->AddComponent<Zor::MainCameraScale>();
    scale->ScaleCamera(100);
    ExpectNear(controller->GetFocusDistance(), {1, 1, 1});
    scale->ScaleCamera(-100);
    ExpectNear(controller->GetFocusDistance(), {1, 1, 1});
}

TEST_F(MapCameraInputTest, APinchZoomsByTheChangeOfTheFingersDistance) {
    auto* scale = eye->AddComponent<Zor::MainCameraScale>();
    scale->_miniFocusDistance = {0, 1, -1};
    scale->_maxFocusDistance = {0, 1000, -1000};
    Input::BeginTouch(0, {400, 250});
    Input::BeginTouch(1, {600, 250});
    Frame();
    ExpectNear(controller->GetFocusDistance(), {0, 10, -10}, "the first frame only measures");
    Input::MoveTouch(0, {450, 250});
    Input::MoveTouch(1, {550, 250});
    Frame(); // 200 -> 100 pixels: 100 units further away
    const Vector3 away = Vector3(0, 10, -10) + Vector3(0, 1, -1).normalized() * 100;
    ExpectNear(controller->GetFocusDistance(), away, 1e-3f);
    Input::MoveTouch(0, {425, 250});
    Input::MoveTouch(1, {575, 250});
    Frame(); // 100 -> 150: 50 nearer
    ExpectNear(controller->GetFocusDistance(), away - Vector3(0, 1, -1).normalized() * 50, 1e-3f);

    const Vector3 before = controller->GetFocusDistance();
    Input::EndTouch(1);
    Frame();
    Input::BeginTouch(1, {900, 250});
    Frame(); // a new pinch measures again
    ExpectNear(controller->GetFocusDistance(), before, 1e-3f);
}

} // namespace
