// World input under the UI: a press that begins over a UI panel (the lower left 200 x 200 pixels)
// neither pans, orbits nor zooms the map camera, also when the pointer then leaves the panel.
#include "MapCameraFixture.h"
#include "UiPanel.h"
#include "world/MainCameraMove.h"
#include "world/MainCameraRotate.h"
#include "world/MainCameraScale.h"

namespace {

using engine::Input;
using engine::Vector3;
using worldtest::ExpectNear;

struct MapCameraUiTest : worldtest::MapCameraTest {
    void SetUp() override {
        MapCameraTest::SetUp();
        worldtest::UiPanel::Make({0, 0, 200, 200});
        Place({0, 0, 0}, {0, 10, -10});
        auto* scale = eye->AddComponent<Zor::MainCameraScale>();
        scale->_miniFocusDistance = {0, 1, -1};
        scale->_maxFocusDistance = {0, 100, -100};
    }
    void ExpectUnmoved(const char* what) {
        ExpectNear(controller->GetFocusPoint(), {0, 0, 0}, what);
        ExpectNear(controller->GetFocusDistance(), {0, 10, -10}, what);
    }
};

TEST_F(MapCameraUiTest, AMousePressOverTheUiNeitherPansNorOrbits) {
    eye->AddComponent<Zor::MainCameraMove>();
    eye->AddComponent<Zor::MainCameraRotate>();
    for (int button : {0, 1}) {
        Input::MoveMouse({100, 100});
        Input::PressMouseButton(button);
        Frame();
        Input::MoveMouse({600, 400});
        Frame();
        Input::MoveMouse({900, 450});
        Frame();
        Input::ReleaseMouseButton(button);
        Frame();
        ExpectUnmoved(button == 0 ? "left: no pan" : "right: no orbit");
    }
    Input::PressMouseButton(0);
    Frame();
    Input::MoveMouse({400, 450});
    Frame();
    EXPECT_NE(controller->GetFocusPoint().x, 0) << "a press outside the panel pans";
}

TEST_F(MapCameraUiTest, AFingerThatStartsOnTheUiNeitherPansNorOrbits) {
    eye->AddComponent<Zor::MainCameraMove>();
    eye->AddComponent<Zor::MainCameraRotate>();
    Input::BeginTouch(0, {100, 100});
    Frame();
    for (float x : {300.0f, 500.0f, 700.0f}) {
        Input::MoveTouch(0, {x, 250});
        Frame();
    }
    ExpectUnmoved("the touch belongs to the UI for its whole life");
    Input::EndTouch(0);
    Frame();
    Frame();
    Input::BeginTouch(1, {500, 250});
    Frame();
    Input::MoveTouch(1, {600, 250});
    Frame();
    EXPECT_NE(controller->GetFocusDistance().x, 0) << "a touch on the map orbits";
}

TEST_F(MapCameraUiTest, APinchWithAFingerOnTheUiDoesNotZoom) {
    Input::BeginTouch(0, {150, 150});
    Input::BeginTouch(1, {600, 250});
    Frame();
    Input::MoveTouch(0, {400, 250});
    Frame();
    Input::MoveTouch(1, {500, 250});
    Frame();
    ExpectUnmoved("no zoom");
}

TEST_F(MapCameraUiTest, TheWheelOverTheUiDoesNotZoom) {
    Input::MoveMouse({100, 100});
    Frame();
    Input::Scroll({0, -3});
    Frame();
    ExpectUnmoved("scrolling a UI list leaves the map alone");
    Input::MoveMouse({500, 300});
    Input::Scroll({0, -3});
    Frame();
    ExpectNear(controller->GetFocusDistance(), Vector3(0, 10, -10) + Vector3(0, 1, -1).normalized() * 15,
               "the wheel over the map zooms");
}

} // namespace
