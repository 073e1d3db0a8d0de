// Ray casts on canvases the canvas update has placed: a camera canvas sits planeDistance in front
// of its camera and fills its view, so a graphic there is hit through the camera's ray, at the
// distance along it, and overlay canvases stay in front of it whatever the sorting orders.
#include "EventHelpers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace {

using namespace engine;

struct CameraCanvasRaycastTest : uitest::EventTest {
    void SetUp() override {
        EventTest::SetUp();
        raycaster->SetEnabled(false); // only graphic raycasters here
    }
    Canvas* Root(const std::string& name, int order, RenderMode mode, Camera* camera = nullptr) {
        Canvas* c = MakeCanvas(name, mode, camera);
        c->sortingOrder = order;
        c->gameObject()->AddComponent<GraphicRaycaster>();
        return c;
    }
    // An image of 100 x 100 whose centre is at screen pixel (50, 50) once its canvas (one unit a
    // pixel, centred on the 1280 x 720 screen) is placed.
    Image* Graphic(const std::string& name, Canvas* canvas) {
        RectTransform* r = MakeRect(name, canvas->transform(), {100, 100});
        r->SetAnchoredPosition({50 - 640, 50 - 360});
        return r->gameObject()->AddComponent<Image>();
    }
    std::vector<RaycastResult> Hits(const Vector2& p) {
        PointerEventData e(es);
        e.position = p;
        std::vector<RaycastResult> results;
        es->RaycastAll(e, results);
        return results;
    }
};

// The camera orthographic or perspective.
struct CameraKindTest : CameraCanvasRaycastTest, ::testing::WithParamInterface<bool> {};

TEST_P(CameraKindTest, OverlayInFrontOfCameraCanvasesAndTheCameraDistance) {
    Camera* camera = MakeCamera("camera", GetParam());
    Canvas* onCamera = Root("onCamera", 50, RenderMode::ScreenSpaceCamera, camera);
    Canvas* overlay = Root("overlay", 1, RenderMode::ScreenSpaceOverlay);
    Graphic("far", onCamera);
    Graphic("near", overlay);
    Frame(); // places both canvases

    std::vector<RaycastResult> hits = Hits({50, 50});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "near") << "overlay in front of a higher sorting order";
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].gameObject->name(), "far");
    EXPECT_EQ(hits[1].module.get(), onCamera->GetComponent<GraphicRaycaster>());
    EXPECT_NEAR(hits[1].worldPosition.z, onCamera->planeDistance, 1e-3f) << "on the canvas's plane";
    const float fromNearPlane = onCamera->planeDistance - camera->nearClipPlane;
    if (GetParam()) {
        EXPECT_NEAR(hits[1].distance, fromNearPlane, 1e-3f) << "along the ray from the near plane";
    } else {
        EXPECT_GT(hits[1].distance, fromNearPlane) << "a slanted ray off the centre";
    }
    EXPECT_TRUE(Hits({150, 50}).empty()) << "beside both images";
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraKindTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

} // namespace
