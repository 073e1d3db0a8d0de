// The example game's world scene (examples/demo/art/world_scene.json) under replayed input: a tap
// at the screen's centre picks its signpost, a one-finger drag pans the map camera, the wheel zooms
// it out, and the example's input file (examples/demo/input/start.txt) pans and zooms it as the
// player replays it. The example's script reaches the same components through their script calls.
#include "InputScript.h"
#include "MapCameraFixture.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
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

TEST_F(ExampleWorldTest, TheExampleInputFileDragsTheMapAndWheelsIt) {
    using Kind = zorplayer::InputEvent::Kind;
    std::string error;
    auto script = zorplayer::InputScript::Load(ZOR_EXAMPLE_INPUT, error);
    ASSERT_TRUE(script) << error;
    // What the file should do: each touch drag pans the focus along the map's "up" (ahead for a
    // drag down) by its travel over the screen's height times the length of the camera's offset
    // then, which each wheel step before it changed by 5 (the offset points at both ends of the
    // zoom, so its length changes by the step).
    const float start = Vector3(0, 5, -50).magnitude();
    float ahead = 0, from = 0, to = 0, length = start;
    int down = 0, up = 0, steps = 0;
    for (const auto& e : script->events()) {
        if (e.kind == Kind::TouchBegin) {
            from = to = e.value.y;
        } else if (e.kind == Kind::TouchMove) {
            to = e.value.y;
        } else if (e.kind == Kind::TouchEnd) {
            ahead += (from - to) / 720.0f * length;
            (from > to ? down : up) += 1;
        } else if (e.kind == Kind::Wheel) {
            length -= 5.0f * e.value.y;
            ++steps;
        }
    }
    ASSERT_GE(down, 2) << "the file drags the map ahead";
    ASSERT_GE(up, 2) << "and back";
    ASSERT_GE(steps, 1) << "the file wheels the map";

    // Replayed as the player does it, at 30 frames a second (the camera moves without drawing).
    map->mainCamera()->SetEnabled(false);
    while (!script->done()) {
        script->FeedUntil(engine::Time::unscaledTime());
        engine->Step(1.0f / 30);
    }
    Frame();
    ExpectNear(map->GetFocusPoint(), {0, 0, 50 + ahead}, 1e-3f, "the drags pan the map along the road");
    EXPECT_NEAR(map->GetFocusDistance().magnitude(), length, 1e-3f) << "the wheel zooms";
    EXPECT_GT(length, start) << "out";
}

} // namespace
