// Cameras: viewport rectangles on the screen and on render textures, the projections and the
// conversions between world, viewport and screen points (which must agree with the projection
// matrix the renderer draws with), rays through screen points, and which cameras exist.
#include "engine/core/ObjectStore.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "support/UiFixture.h"

#include <cmath>

using namespace engine;

namespace {

using CameraTest = uitest::UiTest;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, PixelRectIsTheViewportOfTheTargetClampedToIt) {
    Camera* camera = MakeCamera("camera");
    EXPECT_EQ(camera->pixelRect(), Rect(0, 0, 1280, 720));
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->pixelRect(), Rect(640, 0, 640, 720));
    EXPECT_EQ(camera->pixelWidth(), 640);
    camera->SetTargetTexture(ObjectStore::Create<RenderTexture>(256, 128, 0));
    EXPECT_EQ(camera->pixelRect(), Rect(128, 0, 128, 128));
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->rect = {-0.5f, 0.25f, 2, 1};
    EXPECT_EQ(camera->pixelRect(), Rect(0, 32, 256, 96)) << "clamped to the texture";
    camera->rect = {0.2f, 0, 0, 1};
    EXPECT_EQ(camera->pixelWidth(), 0);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f) << "no width: aspect 1";
    camera->SetTargetTexture(nullptr);
    camera->rect = {0, 0, 1, 1};
    EXPECT_EQ(camera->pixelHeight(), 720) << "back on the screen";
}

TEST_F(CameraTest, WorldPointsLandOnTheScreenAsTheProjectionSays) {
    Camera* perspective = MakeCamera("perspective", false);
    // At distance 10 the view is 2 * 10 * tan(30 degrees) high.
    const float half = 10 * std::tan(30 * Mathf::Deg2Rad);
    ExpectNear(perspective->WorldToScreenPoint({0, 0, 10}), {640, 360, 10});
    ExpectNear(perspective->WorldToScreenPoint({0, half, 10}), {640, 720, 10});
    ExpectNear(perspective->WorldToScreenPoint({-half * 16 / 9, -half, 10}), {0, 0, 10});
    ExpectNear(perspective->WorldToViewportPoint({0, half / 2, 10}), {0.5f, 0.75f, 10});

    Camera* ortho = MakeCamera("ortho", true);
    ortho->orthographicSize = 4;
    ExpectNear(ortho->WorldToScreenPoint({0, 4, 123}), {640, 720, 123});
    ExpectNear(ortho->WorldToScreenPoint({-4 * 16.0f / 9, 0, 1}), {0, 360, 1});
}

TEST_F(CameraTest, ConversionsRoundTripForMovedTurnedCamerasInAViewport) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera("camera", orthographic);
        camera->transform()->SetPosition({3, -2, 5});
        camera->transform()->SetRotation(Quaternion::Euler({10, 30, 5}));
        camera->rect = {0.25f, 0.1f, 0.5f, 0.8f};
        camera->orthographicSize = 3;
        for (const Vector3& world : {Vector3(3, -2, 15), Vector3(4, 0, 12), Vector3(-1, 1, 20)}) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            ExpectNear(camera->ScreenToWorldPoint(screen), world);
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            ExpectNear(camera->ViewportToWorldPoint(viewport), world);
            ExpectNear(camera->ViewportToScreenPoint(viewport), screen);
            ExpectNear(camera->ScreenToViewportPoint(screen), viewport);
            // The renderer draws with projection * view: the same viewport point.
            const Vector4 clip =
                camera->projectionMatrix() * (camera->worldToCameraMatrix() * Vector4(world, 1));
            EXPECT_NEAR((clip.x / clip.w + 1) / 2, viewport.x, 1e-4f);
            EXPECT_NEAR((clip.y / clip.w + 1) / 2, viewport.y, 1e-4f);
            EXPECT_NEAR(viewport.z, Vector3::Dot(world - Vector3(3, -2, 5), camera->transform()->forward()),
                        1e-3f)
                << "z is the distance along the camera's forward axis";
        }
        ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4(
                       camera->worldToCameraMatrix().MultiplyPoint3x4({1, 2, 3})),
                   {1, 2, 3});
        Object::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    Camera* perspective = MakeCamera("perspective", false);
    perspective->transform()->SetPosition({0, 0, -10});
    const Ray centre = perspective->ScreenPointToRay({640, 360});
    ExpectNear(centre.origin(), {0, 0, -9.7f});
    ExpectNear(centre.direction(), {0, 0, 1});
    const Ray corner = perspective->ScreenPointToRay({1280, 720});
    const float t = std::tan(30 * Mathf::Deg2Rad);
    ExpectNear(corner.direction(), Vector3(t * 16 / 9, t, 1).normalized());
    // Through the screen corner at distance 10.
    ExpectNear(corner.GetPoint(9.7f / corner.direction().z), {10 * t * 16 / 9, 10 * t, 0});
    // A near plane at the camera still has a direction.
    perspective->nearClipPlane = 0;
    ExpectNear(perspective->ScreenPointToRay({1280, 720}).direction(), corner.direction());

    Camera* ortho = MakeCamera("ortho", true);
    ortho->transform()->SetRotation(Quaternion::Euler({0, 90, 0}));
    const Ray side = ortho->ScreenPointToRay({0, 720});
    ExpectNear(side.direction(), {1, 0, 0});
    // Facing +x, the view's left is world +z.
    ExpectNear(side.origin(), {0.3f, 5, 5 * 16.0f / 9});
    ExpectNear(ortho->ViewportPointToRay({0.5f, 0.5f}).origin(), {0.3f, 0, 0});
}

TEST_F(CameraTest, MainAndAllCamerasFollowTheEnabledCamerasByDepth) {
    Camera* a = MakeCamera("a");
    Camera* b = MakeCamera("b");
    Camera* c = MakeCamera("c");
    a->depth = 5;
    c->depth = -1;
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{c, b, a})) << "by depth, then creation";
    b->depth = 5;
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{c, a, b}));
    EXPECT_EQ(Camera::main(), nullptr) << "none tagged";
    b->gameObject()->SetTag("MainCamera");
    a->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a) << "the first of allCameras()";
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{c}));
    Object::DestroyImmediate(c->gameObject());
    EXPECT_TRUE(Camera::allCameras().empty()) << "a destroyed camera is gone from the list";
    Camera* d = MakeCamera("d");
    Object::Destroy(d->gameObject());
    EXPECT_TRUE(Camera::allCameras().empty()) << "so is one whose destruction is pending";
}

} // namespace
