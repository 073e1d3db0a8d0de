#include "WorldFixture.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/SceneManager.h"
#include "world/SceneLoadManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Zor;
using engine::Vector3;
using nlohmann::json;

namespace {

json Part(const std::string& assetId, const Vector3& at, json lightmaps = json::array(),
          json scaleOffsets = json::array()) {
    return {{"parent", {{"ref", 3}}},
            {"assetId", assetId},
            {"radius", 1},
            {"center", {at.x, at.y, at.z}},
            {"localPosition", {at.x, at.y, at.z}},
            {"localScale", {2, 2, 2}},
            {"localRotation", {0, 0, 0, 1}},
            {"lightmapIndexes", lightmaps},
            {"lightmapScaleOffset", scaleOffsets}};
}

// A world scene: "scene_root" with the authored levels and the parts' parent "props".
json Scene(const json& levels) {
    json list = json::array();
    for (const auto& parts : levels) {
        list.push_back({{"nodeInfoList", parts}});
    }
    return {{"roots",
             {{{"name", "scene_root"},
               {"id", 1},
               {"components",
                {{{"type", "Zor.SceneDynamicLevelInfoList"}, {"fields", {{"_sceneLevelInfoList", list}}}}}},
               {"children",
                {{{"name", "props"}, {"id", 2}, {"components", {{{"type", "Transform"}, {"id", 3}}}}}}}}}}};
}

struct Trace {
    std::vector<int> events;
    std::vector<float> progress;
};

struct SceneLoadTest : worldtest::WorldTest {
    SceneLoadManager* loader = nullptr;
    Trace trace;

    void SetUp() override {
        WorldTest::SetUp();
        loader = keeper->AddComponent<SceneLoadManager>();
        loader->onSceneLoadedEventCallback = SceneLoadManager::OnSceneLoadedEventCallback::FromFunction(
            [this](SceneLoadEvent e) { trace.events.push_back(static_cast<int>(e)); });
        loader->onSceneLoadProgressCallback = SceneLoadManager::OnSceneLoadProgressCallback::FromFunction(
            [this](float p) { trace.progress.push_back(p); });
    }
    void WriteBundles() override {
        WriteManifest({{"parts.ab", {}},
                       {"stones.ab", {}},
                       {"scenes/forest.ab", {}},
                       {"scenes/quiet.ab", {}},
                       {"scenes/small.ab", {}},
                       {"scenes/hollow.ab", {}},
                       {"scenes/ghost.ab", {}}});
        WriteBundle("parts.ab", "parts", [](enginetest::BundleBuilder& b) {
            b.Json("Rock", "template", {{"name", "Rock"}});
            b.Json("Tree", "template",
                   {{"name", "Tree"},
                    {"components", {{{"type", "MeshRenderer"}}}},
                    {"children",
                     {{{"name", "Leaves"}, {"components", {{{"type", "SpriteRenderer"}}}}},
                      {{"name", "Shade"},
                       {"active", false},
                       {"components",
                        {{{"type", "MeshRenderer"}, {"fields", {{"receiveShadows", false}}}}}}}}}});
        });
        // Camera at the origin looking along +z; distance level 2 (bands at 50, 100, 150, 300, 1000).
        WriteBundle("stones.ab", "stones", [](enginetest::BundleBuilder& b) {
            b.Json("Stone", "template", {{"name", "Stone"}});
        });
        WriteScene("forest",
                   {
                       {Part("Rock@parts.ab", {0, 0, 400})},   // far: band 4
                       {Part("Stone@stones.ab", {0, 0, -30})}, // behind the camera, its bundle not loaded yet
                       {Part("Rock@parts.ab", {0, 0, 120})},   // mid: band 2
                       {Part("Tree@parts.ab", {0, 0, 20}, {7})},
                       {Part("Tree@parts.ab", {0, 0, 30}, {3, -1, 5},
                             {{2, 2, 0.5, 0.5}, {1, 1, 0, 0}, {9, 9, 9, 9}})}, // near: band 0
                   });
        WriteScene("quiet", {{Part("Rock@parts.ab", {0, 0, -50})}});
        WriteScene("small", {json::array(), {Part("Rock@parts.ab", {0, 0, 20})}, json::array()});
        WriteBundle("scenes/hollow.ab", "hollow",
                    [](enginetest::BundleBuilder& b) { b.Json("other", "scene", Scene(json::array())); });
    }
    void WriteScene(const std::string& name, const json& levels) {
        WriteBundle("scenes/" + name + ".ab", name,
                    [&](enginetest::BundleBuilder& b) { b.Json(name, "scene", Scene(levels)); });
    }
    // Starts a switch and runs frames until it is over.
    Trace Switch(const std::string& name) {
        trace = {};
        loader->StartLoadScene(name);
        EXPECT_TRUE(Pump([&] { return !loader->loading(); }));
        return trace;
    }
    SceneDynamicNode& Node(int level, int i = 0) {
        return *loader->builtLevel(level).sceneNodeList.at(static_cast<std::size_t>(i));
    }
    int Refs(const std::string& id) {
        auto t = assets().FindLoadTask(id);
        return t ? t->refCount : 0;
    }
};

TEST_F(SceneLoadTest, ASwitchReportsItsProgressAndStagesInOrder) {
    const Trace t = Switch("forest");
    EXPECT_EQ(t.events, (std::vector<int>{0, 1, 3, 4})) << "SceneAssetBundleLoaded is never sent";
    ASSERT_GE(t.progress.size(), 6u);
    EXPECT_EQ(t.progress.front(), 0.0f);
    EXPECT_EQ(t.progress.back(), 1.0f);
    // The checkpoints, in order, with the eased values between them in their ranges.
    const float checkpoints[] = {0.0f, 0.1f, 0.2f, 0.45f, 1.0f};
    std::size_t at = 0;
    for (float p : t.progress) {
        if (at + 1 < std::size(checkpoints) && p == checkpoints[at + 1]) {
            ++at;
            continue;
        }
        EXPECT_GE(p, checkpoints[at]) << "after checkpoint " << checkpoints[at];
        if (at + 1 < std::size(checkpoints)) {
            EXPECT_LT(p, checkpoints[at + 1]) << "before checkpoint " << checkpoints[at + 1];
        }
    }
    EXPECT_EQ(at, std::size(checkpoints) - 1) << "every checkpoint was reported";
    EXPECT_TRUE(std::is_sorted(t.progress.begin(), t.progress.end()));
    EXPECT_EQ(loader->sceneName(), "forest");
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "forest");
    EXPECT_EQ(SceneDynamicNode::loadingCount, 0);
    EXPECT_EQ(loader->progress(), 1.0f);
    EXPECT_TRUE(culling->enabled());
}

TEST_F(SceneLoadTest, PartsStreamInAndOutByBandAndLevelAsTheCameraMoves) {
    Switch("forest");
    ASSERT_EQ(loader->builtLevelCount(), 5);
    EXPECT_TRUE(Node(0).culling());
    EXPECT_TRUE(Node(0).IsLoaded()) << "level 0 in band 4";
    EXPECT_FALSE(Node(1).IsLoaded()) << "not visible";
    EXPECT_TRUE(Node(2).IsLoaded()) << "level 2 in band 2";
    EXPECT_TRUE(Node(3).IsLoaded());
    EXPECT_TRUE(Node(4).IsLoaded()) << "level 4 in band 0";
    engine::GameObject* near = Node(4).instance();
    EXPECT_TRUE(near->activeSelf());
    EXPECT_EQ(near->transform()->parent()->gameObject()->name(), "props");
    EXPECT_EQ(near->transform()->localPosition(), Vector3(0, 0, 30));
    EXPECT_EQ(near->transform()->localScale(), Vector3(2, 2, 2));

    MoveCamera({0, 0, -40});
    ASSERT_TRUE(Pump([&] { return Node(1).IsLoaded() && SceneDynamicNode::loadingCount == 0; }));
    EXPECT_TRUE(Node(0).IsLoaded()) << "band 4 still";
    EXPECT_FALSE(Node(2).IsLoaded()) << "band 3 + level 2";
    EXPECT_TRUE(Node(3).IsLoaded()) << "band 1 + level 3";
    EXPECT_FALSE(Node(4).IsLoaded()) << "band 1 + level 4";
    EXPECT_FALSE(near->activeSelf()) << "handed back to the pool";
    EXPECT_EQ(objects->pooledCount("Tree@parts.ab"), 1);
    EXPECT_EQ(objects->pooledCount("Rock@parts.ab"), 1);

    MoveCamera(Vector3::zero);
    ASSERT_TRUE(Pump([&] { return Node(4).IsLoaded() && SceneDynamicNode::loadingCount == 0; }));
    EXPECT_EQ(Node(4).instance(), near) << "the pooled instance comes back";
}

TEST_F(SceneLoadTest, LightMapsGoToShadowReceivingRenderersUpToTheShorterCount) {
    Switch("forest");
    const auto nearRenderers = Node(4).instance()->GetComponentsInChildren<engine::Renderer>(true);
    ASSERT_EQ(nearRenderers.size(), 3u);
    EXPECT_EQ(nearRenderers[0]->lightmapIndex, 3);
    EXPECT_EQ(nearRenderers[0]->lightmapScaleOffset, engine::Vector4(2, 2, 0.5f, 0.5f));
    EXPECT_EQ(nearRenderers[1]->lightmapIndex, -1) << "a negative index is none";
    EXPECT_EQ(nearRenderers[2]->lightmapIndex, -1) << "receives no shadows";
    const auto groveRenderers = Node(3).instance()->GetComponentsInChildren<engine::Renderer>(true);
    EXPECT_EQ(groveRenderers[0]->lightmapIndex, 7);
    EXPECT_EQ(groveRenderers[1]->lightmapIndex, -1) << "beyond the authored entries";
}

TEST_F(SceneLoadTest, SwitchingToTheCurrentSceneRebuildsOnlyTheLevels) {
    Switch("forest");
    engine::GameObject* root = engine::GameObject::Find("scene_root");
    trace = {};
    loader->StartLoadScene("forest");
    EXPECT_EQ(trace.events, (std::vector<int>{0, 1, 3})) << "at once";
    ASSERT_TRUE(Pump([&] { return !loader->loading(); }));
    EXPECT_EQ(trace.events, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(trace.progress.front(), 1.0f) << "progress does not restart";
    EXPECT_EQ(engine::GameObject::Find("scene_root"), root) << "the scene was not reloaded";
    EXPECT_TRUE(Node(4).IsLoaded());
}

TEST_F(SceneLoadTest, SwitchingToEmptyEndsWithoutLevelsAndCullingStaysOff) {
    Switch("forest");
    const Trace t = Switch("empty");
    EXPECT_EQ(t.events, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(t.progress, (std::vector<float>{0.0f, 0.1f, 1.0f}));
    EXPECT_EQ(loader->builtLevelCount(), 0);
    EXPECT_FALSE(culling->enabled());
    EXPECT_EQ(culling->curSphereCount(), 0);
    EXPECT_EQ(engine::GameObject::Find("scene_root"), nullptr);
}

TEST_F(SceneLoadTest, LevelsWithoutLoadsStillWaitTheGracePeriod) {
    float loadedAt = -1, settledAt = -1;
    loader->onSceneLoadedEventCallback =
        SceneLoadManager::OnSceneLoadedEventCallback::FromFunction([&](SceneLoadEvent e) {
            if (e == SceneLoadEvent::SceneLoaded) {
                loadedAt = engine::Time::time();
            } else if (e == SceneLoadEvent::SceneDynamicLevelsLoaded) {
                settledAt = engine::Time::time();
            }
        });
    Switch("quiet");
    EXPECT_GE(settledAt - loadedAt, SceneLoadManager::kLevelsGraceSeconds);
    EXPECT_FALSE(Node(0).IsLoaded());
}

TEST_F(SceneLoadTest, ANodeThatTurnsAwayWhileLoadingCancelsItsLoad) {
    Switch("forest");
    camera->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    Frames(1);
    ASSERT_TRUE(Node(1).IsLoading()) << "the part behind is now in view";
    EXPECT_EQ(SceneDynamicNode::loadingCount, 1);
    camera->transform()->SetRotation(engine::Quaternion::identity); // the parts ahead come back
    Frames(1);
    EXPECT_FALSE(Node(1).IsLoading());
    EXPECT_EQ(SceneDynamicNode::loadingCount, 4) << "the four ahead, not the cancelled one";
    ASSERT_TRUE(Pump([&] { return objects->pendingCount() == 0; }));
    EXPECT_EQ(SceneDynamicNode::loadingCount, 0);
    EXPECT_FALSE(Node(1).IsLoaded()) << "the cancelled result is released, not delivered";
    EXPECT_EQ(Refs("Stone@stones.ab"), 0);
}

TEST_F(SceneLoadTest, ACurLoadLevelOutsideTheAuthoredLevelsIsClamped) {
    Switch("forest");
    loader->SetCurLoadLevel(-1);
    EXPECT_EQ(loader->builtLevelCount(), 0);
    EXPECT_EQ(culling->curSphereCount(), 0) << "every node stopped culling";
    EXPECT_EQ(objects->pooledCount("Tree@parts.ab"), 2);
    loader->SetCurLoadLevel(4);
    EXPECT_EQ(loader->builtLevelCount(), 5);
    EXPECT_EQ(culling->curSphereCount(), 5);
    loader->SetCurLoadLevel(-10);
    EXPECT_EQ(loader->builtLevelCount(), 0) << "below -1 counts as -1";
    loader->SetCurLoadLevel(9);
    EXPECT_EQ(loader->builtLevelCount(), 5) << "above the authored levels counts as the last";
    EXPECT_EQ(loader->curLoadLevel(), 9) << "the value itself is kept";
    ASSERT_TRUE(Pump([&] { return Node(4).IsLoaded() && SceneDynamicNode::loadingCount == 0; }));

    const Trace t = Switch("small");
    EXPECT_EQ(t.events, (std::vector<int>{0, 1, 3, 4})) << "a scene of three levels under level 9";
    EXPECT_FALSE(loader->loading());
    EXPECT_EQ(loader->builtLevelCount(), 3);
    EXPECT_TRUE(Node(1).IsLoaded());
}

TEST_F(SceneLoadTest, AnUnloadedNodeGivesBackItsReferenceWhenItsInstanceWasDestroyedElsewhere) {
    Switch("forest");
    const int before = Refs("Tree@parts.ab");
    engine::Object::DestroyImmediate(Node(4).instance());
    EXPECT_FALSE(Node(4).IsLoaded());
    MoveCamera({0, 0, -40}); // band 1: level 4 is unloaded
    Frames(2);
    EXPECT_EQ(Refs("Tree@parts.ab"), before - 1);
}

TEST_F(SceneLoadTest, ASecondSwitchIsRefusedWhileOneRuns) {
    loader->StartLoadScene("forest");
    engine::LogCapture log;
    loader->StartLoadScene("quiet");
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "SceneLoadManager:Another Scene Is In Loading!!! New Is quiet!!In Loading Is"));
    ASSERT_TRUE(Pump([&] { return !loader->loading(); }));
    EXPECT_EQ(loader->sceneName(), "forest");
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "forest");
}

TEST_F(SceneLoadTest, AFailedSwitchIsReportedEndsAndLetsARetryReallyLoad) {
    Switch("forest");
    struct Case {
        const char* what;
        const char* scene;
    };
    const Case cases[] = {
        {"no bundle of that name", "desert"},
        {"a bundle that fails to load (its file is missing)", "ghost"},
        {"a bundle without that scene", "hollow"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const Trace t = Switch(c.scene);
        EXPECT_FALSE(loader->loading()) << c.what;
        EXPECT_EQ(t.events, (std::vector<int>{0, 1, 3, 5})) << c.what;
        EXPECT_TRUE(log.Contains(
            engine::LogType::Error,
            std::string("SceneLoadManager:Load Scene Failed !!! No Such Scene !!! Scene Name = ") + c.scene))
            << c.what;
        EXPECT_EQ(loader->sceneName(), "empty") << c.what;
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "empty") << c.what;
        EXPECT_FALSE(culling->enabled()) << c.what;
        EXPECT_EQ(bundles().FindTask("scenes/" + std::string(c.scene) + ".ab"), nullptr)
            << c.what << ": released";
    }
    // Now the missing file arrives: the same name loads for real.
    WriteScene("ghost", {{Part("Rock@parts.ab", {0, 0, 20})}});
    const Trace t = Switch("ghost");
    EXPECT_EQ(t.events, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_NE(engine::GameObject::Find("scene_root"), nullptr);
    EXPECT_TRUE(Node(0).IsLoaded());
}

} // namespace
