// The example game's world scene (examples/demo/art/world_scene.json) under replayed input: a tap
// at the screen's centre picks its signpost, a one-finger drag pans the map camera, the wheel zooms
// it out. The example's script reaches the same components through their script calls.
#include "MapCameraFixture.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/SceneManager.h"
#include "support/BundleBuilder.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using worldtest::ExpectNear;

struct ExampleWorldTest : enginetest::EngineTest {
    Zor::MainCameraController* map = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Zor::RegisterWorldComponents();
        engine::Screen::SetResolution(1280, 720);
        std::ifstream in(std::string(ZOR_EXAMPLE_ART) + "/world_scene.json");
        ASSERT_TRUE(in);
        enginetest::BundleBuilder b("scenes/world.ab");
        b.Json("world", "scene", nlohmann::json::parse(in));
        ASSERT_NE(engine::AssetBundle::LoadFromMemory(b.Bytes()), nullptr);
        ASSERT_TRUE(engine::SceneManager::LoadScene("world"));
        map = engine::GameObject::Find("WorldCamera")->GetComponent<Zor::MainCameraController>();
        ASSERT_NE(map, nullptr);
        Frame();
    }
    void Frame() { engine->Step(0.016f); }
};

TEST_F(ExampleWorldTest, TheCameraStartsAboveTheMapLookingAtItsFocusPoint) {
    ExpectNear(map->mainCamera()->transform()->position(), {0, 5, 0});
    ExpectNear(map->mainCamera()->transform()->forward(), Vector3(0, -5, 50).normalized());
    EXPECT_EQ(map->mainCamera()->cullingMask, 0xFFFFFFFFu) << "enabled, every layer";
}

TEST_F(ExampleWorldTest, ATapAtTheCentrePicksTheSignpost) {
    engine::LogCapture log;
    Input::BeginTouch(0, {640, 360});
    Frame();
    Input::EndTouch(0);
    Frame();
    Frame();
    // The view ray meets the signpost's front face (z = 19) 1.9 below the camera's height.
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Signpost:OnPick:(0.0, 3.1, 19.0)"));
    ExpectNear(map->GetFocusPoint(), {0, 0, 50}, "a tap does not pan");
}

TEST_F(ExampleWorldTest, ADragPansAndTheWheelZoomsOut) {
    engine::LogCapture log;
    Input::BeginTouch(0, {640, 360});
    Frame();
    Input::MoveTouch(0, {768, 360}); // a tenth of the width to the right
    Frame();
    Input::EndTouch(0);
    Frame();
    Frame();
    const float m = Vector3(0, 5, -50).magnitude();
    ExpectNear(map->GetFocusPoint(), {-0.1f * m, 0, 50}, "the map follows the finger");
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "Signpost:OnPick:")) << "a drag picks nothing";

    const Vector3 farthest{0, 20, -200};
    const float before = (farthest - map->GetFocusDistance()).magnitude();
    Input::Scroll({0, -1});
    Frame();
    EXPECT_NEAR((farthest - map->GetFocusDistance()).magnitude(), before - 5, 1e-3f);
}

} // namespace
