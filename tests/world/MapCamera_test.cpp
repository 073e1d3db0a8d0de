// The map camera's controller: bounds, easing, script notices, masks, field of view, and the
// design offset.
#include "MapCameraFixture.h"
#include "engine/core/Log.h"
#include "world/MainCameraDesignController.h"

#include <cmath>
#include <limits>

namespace {

using engine::Vector2;
using engine::Vector3;
using worldtest::ExpectNear;

struct MapCameraControllerTest : worldtest::MapCameraTest {
    std::vector<Vector3> positions; // what the position callback heard
    std::vector<Vector3> offsets;   // what the scale callback heard

    void SetUp() override {
        MapCameraTest::SetUp();
        controller->onCameraPositionChangeCallback =
            Zor::MainCameraController::OnCameraPositionChangeCallback::FromFunction(
                [this](const Vector3& p) { positions.push_back(p); });
        controller->onCameraScaleChangeCallback =
            Zor::MainCameraController::OnCameraScaleChangeCallback::FromFunction(
                [this](const Vector3& d) { offsets.push_back(d); });
    }
};

struct BoundCase {
    const char* name;
    bool ellipse;
    Vector2 param1, param2;
    Vector3 in, out;
};

TEST_F(MapCameraControllerTest, TheFocusPointIsKeptInsideItsBounds) {
    const BoundCase cases[] = {
        {"rectangle, outside on both axes", false, {-10, 10}, {-5, 5}, {20, 3, -8}, {10, 3, -5}},
        {"rectangle, inside", false, {-10, 10}, {-5, 5}, {1, 2, 3}, {1, 2, 3}},
        {"rectangle, minimum above maximum: the maximum wins",
         false,
         {10, -10},
         {-5, 5},
         {0, 0, 0},
         {-10, 0, 0}},
        {"unbounded by default",
         false,
         {-3.4028235e38f, 3.4028235e38f},
         {-3.4028235e38f, 3.4028235e38f},
         {1e30f, 1, -1e30f},
         {1e30f, 1, -1e30f}},
        {"ellipse, inside", true, {0, 0}, {10, 5}, {3, 1, 2}, {3, 1, 2}},
        {"ellipse, on the edge", true, {0, 0}, {10, 5}, {10, 0, 0}, {10, 0, 0}},
        {"ellipse, east", true, {0, 0}, {10, 5}, {20, 7, 0}, {10, 7, 0}},
        {"ellipse, straight north", true, {0, 0}, {10, 5}, {0, 1, 20}, {0, 1, 5}},
        {"ellipse, straight south", true, {0, 0}, {10, 5}, {0, 0, -20}, {0, 0, -5}},
        {"ellipse, on the diagonal", true, {0, 0}, {10, 5}, {10, 0, 10}, {4.472136f, 0, 4.472136f}},
        {"ellipse, away from the origin", true, {100, 50}, {10, 5}, {100, 2, 80}, {100, 2, 55}},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        controller->_ellipseMoveMode = c.ellipse;
        controller->_moveRangeParam1 = c.param1;
        controller->_moveRangeParam2 = c.param2;
        ExpectNear(controller->GetvalidRangeFocusPos(c.in), c.out);
    }
}

TEST_F(MapCameraControllerTest, AnEllipseWithoutFinitePositiveSemiAxesLeavesThePointAlone) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector2 unusable[] = {
        {-3.4028235e38f, 3.4028235e38f}, // the defaults: their product overflows
        {0, 5},
        {10, -5},
        {inf, 5},
        {10, nan},
    };
    controller->_ellipseMoveMode = true;
    for (const Vector2& axes : unusable) {
        SCOPED_TRACE(fmt::format("semi-axes {}", axes));
        controller->_moveRangeParam1 = {0, 0};
        controller->_moveRangeParam2 = axes;
        engine::LogCapture log;
        controller->SetFocusPoint({30, 1, -40}, true);
        controller->SetFocusPoint({30, 1, -40}, true);
        ExpectNear(controller->GetFocusPoint(), {30, 1, -40});
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "logged once for the same semi-axes";
        EXPECT_TRUE(log.Contains("MainCameraController:Ellipse bound needs finite positive semi-axes!!"));
        Frame();
        EXPECT_TRUE(std::isfinite(EyePosition().x) && std::isfinite(EyePosition().z));
    }
}

TEST_F(MapCameraControllerTest, TheCameraEasesTowardsItsTargets) {
    Place({0, 0, 0}, {0, 10, -10});
    ExpectNear(EyePosition(), {0, 10, -10});
    ExpectNear(eye->transform()->forward(), Vector3(0, -1, 1).normalized());

    positions.clear();
    controller->SetFocusPoint({10, 0, 0});
    ASSERT_EQ(positions.size(), 1u) << "the position callback hears the target at once";
    ExpectNear(positions[0], {10, 0, 0});
    ExpectNear(controller->_curFocusPoint, {0, 0, 0});
    Frame(0.005f); // t = 0.005 x 100 = 0.5
    ExpectNear(controller->_curFocusPoint, {5, 0, 0});
    ExpectNear(EyePosition(), {5, 10, -10});
    Frame(0.01f); // t = 1: there
    ExpectNear(EyePosition(), {10, 10, -10});
    ExpectNear(eye->transform()->forward(), Vector3(0, -1, 1).normalized());

    offsets.clear();
    controller->SetFocusDistance({0, 20, -20});
    ASSERT_EQ(offsets.size(), 1u);
    ExpectNear(offsets[0], {0, 20, -20});
    controller->_moveSpeed = 50;
    Frame(0.01f); // t = 0.5
    ExpectNear(controller->_curFocusDistance, {0, 15, -15});
    ExpectNear(EyePosition(), {10, 15, -15});
}

TEST_F(MapCameraControllerTest, TheBoundedPointIsWhatTheScriptsHear) {
    controller->_moveRangeParam1 = {-10, 10};
    controller->_moveRangeParam2 = {-10, 10};
    controller->SetFocusPoint({50, 2, 0});
    ASSERT_EQ(positions.size(), 1u);
    ExpectNear(positions[0], {10, 2, 0});
    controller->_moveRangeParam1 = {-100, 100};
    ExpectNear(controller->GetFocusPoint(), {10, 2, 0}, "a new bound applies from the next SetFocusPoint");
}

TEST_F(MapCameraControllerTest, FreeControlLeavesTheCameraAlone) {
    Place({0, 0, 0}, {0, 10, -10});
    controller->_freeControl = true;
    controller->SetFocusPoint({5, 0, 5});
    controller->SetFocusDistance({0, 30, 0});
    Frame();
    ExpectNear(EyePosition(), {0, 10, -10});
    eye->transform()->SetPosition({1, 2, 3});
    Frame();
    ExpectNear(EyePosition(), {1, 2, 3}, "scripts may move the camera themselves");
    controller->_freeControl = false;
    Frame(0.01f);
    ExpectNear(EyePosition(), {5, 30, 5});
}

TEST_F(MapCameraControllerTest, TheCullingMaskFollowsTheEnableFlagAndTheLayers) {
    EXPECT_EQ(camera->cullingMask, 0u) << "a disabled camera draws nothing from the start";
    controller->SetCameraCullingMask(1);
    EXPECT_EQ(camera->cullingMask, 0u);
    controller->EnableCamera(true);
    EXPECT_TRUE(controller->IsCameraEnabled());
    EXPECT_EQ(camera->cullingMask, 1u);

    engine::LayerMask::Names names = engine::LayerMask::DefaultNames();
    names[31] = "Sky";
    engine::LayerMask::SetLayerNames(names);
    controller->AddRenderLayer("UI");
    controller->AddRenderLayer("Sky");
    EXPECT_EQ(camera->cullingMask, 0x80000021u);
    EXPECT_TRUE(controller->HasRenderLayer("Sky")) << "layer 31 too";
    EXPECT_TRUE(controller->HasRenderLayer("UI"));
    EXPECT_TRUE(controller->HasRenderLayer("Default"));
    EXPECT_FALSE(controller->HasRenderLayer("Water"));

    controller->AddRenderLayer("No Such Layer");
    controller->RemoveRenderLayer("No Such Layer");
    EXPECT_FALSE(controller->HasRenderLayer("No Such Layer"));
    EXPECT_EQ(camera->cullingMask, 0x80000021u);

    controller->RemoveRenderLayer("Sky");
    EXPECT_EQ(controller->cameraCullingMask(), 0x21);
    EXPECT_FALSE(controller->HasRenderLayer("Sky"));
    controller->EnableCamera(false);
    EXPECT_EQ(camera->cullingMask, 0u);
    EXPECT_TRUE(controller->HasRenderLayer("UI")) << "the layers are kept while disabled";
}

TEST_F(MapCameraControllerTest, TheFieldOfViewIsTheCamerasOwn) {
    EXPECT_EQ(controller->GetFieldOfView(), 60);
    controller->SetFieldOfView(35);
    EXPECT_EQ(camera->fieldOfView, 35);
    EXPECT_EQ(controller->GetFieldOfView(), 35);
}

TEST_F(MapCameraControllerTest, WithoutItsOwnCameraTheControllerDrivesTheOneItIsGiven) {
    auto* other = engine::GameObject::Create("OtherEye")->AddComponent<engine::Camera>();
    auto* go = engine::GameObject::Create("Controller");
    auto* lone = go->AddComponent<Zor::MainCameraController>();
    EXPECT_EQ(lone->mainCamera(), nullptr);
    EXPECT_EQ(lone->GetFieldOfView(), 0) << "no camera: nothing to read";
    lone->_camera = other;
    lone->EnableCamera(false);
    EXPECT_EQ(other->cullingMask, 0u);
    lone->SetFocusDistance({0, 5, -5}, true);
    lone->SetFocusPoint({1, 0, 1}, true);
    Frame();
    ExpectNear(other->transform()->position(), {1, 5, -4});
}

TEST_F(MapCameraControllerTest, ACameraStraightAboveItsFocusLooksDown) {
    Place({3, 0, 4}, {0, 10, 0});
    ExpectNear(EyePosition(), {3, 10, 4});
    ExpectNear(eye->transform()->forward(), {0, -1, 0});
    Place({3, 0, 4}, {0, 0, 0});
    ExpectNear(EyePosition(), {3, 0, 4}, "a zero offset keeps the last direction");
    ExpectNear(eye->transform()->forward(), {0, -1, 0});
}

TEST_F(MapCameraControllerTest, TheDesignControllerSetsTheOffsetFromPitchYawAndDistance) {
    auto* design = eye->AddComponent<Zor::MainCameraDesignController>();
    Frame(); // starts: the values in force apply
    ExpectNear(controller->GetFocusDistance(), {0, 7.0710678f, -7.0710678f});
    ASSERT_FALSE(offsets.empty());
    offsets.clear();
    design->SetCameraRotate({45, 90});
    ExpectNear(controller->GetFocusDistance(), {-7.0710678f, 7.0710678f, 0});
    design->SetCameraDistance(20);
    ExpectNear(controller->GetFocusDistance(), {-14.142136f, 14.142136f, 0});
    EXPECT_EQ(offsets.size(), 2u) << "each change is reported";
    ExpectNear(Zor::MainCameraDesignController::Offset({90, 0}, 4), {0, 4, 0});
}

} // namespace
