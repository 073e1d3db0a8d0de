// What the example's world camera draws: the scene bundle and the parts bundle built from the
// example's art (examples/demo/art, as bundles.json lists them), the scene loaded, a part placed
// where the streaming puts it, one frame rendered by the pipeline. The sky, the ground, the
// signpost and the part each show their own colours on the screen.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/world/SceneManager.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"
#include "world/WorldComponents.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Color;
using engine::Vector3;

std::vector<std::uint8_t> ReadArt(const std::string& file) {
    std::ifstream in(std::string(ZOR_EXAMPLE_ART) + "/" + file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bundle `name` of the example's description, its assets read from their files.
std::vector<std::uint8_t> ExampleBundle(const std::string& name) {
    const auto description = ReadArt("bundles.json");
    const auto bundles = nlohmann::json::parse(description.begin(), description.end())["bundles"];
    enginetest::BundleBuilder b(name);
    for (const auto& bundle : bundles) {
        if (bundle["name"] == name) {
            for (const auto& asset : bundle["assets"]) {
                b.Add(asset["name"], asset["kind"], ReadArt(asset["file"]));
            }
        }
    }
    return b.Bytes();
}

struct ExampleWorldPictureTest : enginetest::EngineTest {
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Zor::RegisterWorldComponents();
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::AssetBundle* parts = engine::AssetBundle::LoadFromMemory(ExampleBundle("prefabs/parts.ab"));
        ASSERT_NE(parts, nullptr);
        ASSERT_NE(engine::AssetBundle::LoadFromMemory(ExampleBundle("scenes/world.ab")), nullptr);
        ASSERT_TRUE(engine::SceneManager::LoadScene("world"));
        // The pine's streaming node: under "props" at (-5, 0, 60).
        auto* pine = engine::Cast<engine::ObjectTemplate>(parts->LoadAsset("Pine"));
        ASSERT_NE(pine, nullptr);
        engine::GameObject* props = engine::GameObject::Find("scene_root/props");
        ASSERT_NE(props, nullptr);
        engine::Instantiate(pine, props->transform())->transform()->SetLocalPosition({-5, 0, 60});
        camera = engine::GameObject::Find("WorldCamera")->GetComponent<engine::Camera>();
        ASSERT_NE(camera, nullptr);
        engine->Step(0.016f); // the map camera places itself; the frame is drawn
    }

    Color At(const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return engine::RenderPipeline::screen()->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

bool Green(const Color& c) {
    return c.g > c.r + 0.1f && c.g > c.b + 0.1f;
}
bool Brown(const Color& c) {
    return c.r > c.g + 0.1f && c.g > c.b + 0.05f;
}

TEST_F(ExampleWorldPictureTest, TheCameraDrawsTheSkyTheGroundTheSignpostAndAPart) {
    ASSERT_GT(camera->renderCount(), 0);
    const Color sky = engine::RenderPipeline::screen()->GetPixel(kWidth / 2, kHeight - 2);
    EXPECT_EQ(sky, camera->backgroundColor) << "the sky is the camera's background";
    EXPECT_GT(sky.b, 0.5f) << "a light sky, not black";

    const struct {
        const char* what;
        Vector3 point;
        bool (*looks)(const Color&);
    } cases[] = {
        {"the ground before the signpost", {6, 0, 15}, Green},
        {"the ground far ahead", {-40, 0, 300}, Green},
        {"the signpost's post", {0, 1, 20}, Brown},
        {"the signpost's board", {0.6f, 3.4f, 19.8f}, Brown},
        {"the pine's crown", {-5, 3.2f, 60}, Green},
    };
    for (const auto& c : cases) {
        const Color seen = At(c.point);
        EXPECT_TRUE(c.looks(seen)) << c.what << ": " << fmt::format("{}", seen);
        EXPECT_NE(seen, sky) << c.what;
    }
    EXPECT_NE(At({-5, 3.2f, 60}), At({-40, 0, 300})) << "the pine stands out from the grass";
}

} // namespace
