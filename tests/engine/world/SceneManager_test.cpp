#include "engine/assets/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/world/SceneManager.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct SceneManagerTest : enginetest::EngineTest {
    AssetBundle* bundle = nullptr;
    GameObject* kept = nullptr;
    GameObject* old = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        enginetest::BundleBuilder b("scenes/forest.ab");
        b.Json(
            "forest", "scene",
            {{"roots", {{{"name", "scene_root"}, {"children", {{{"name", "tree"}}}}}, {{"name", "sky"}}}}});
        b.Text("notes", "not a scene");
        // The canvas of one root names the camera of another.
        b.Json("town", "scene",
               {{"roots",
                 {{{"name", "hud"},
                   {"components", {{{"type", "Canvas"}, {"fields", {{"worldCamera", {{"ref", 5}}}}}}}}},
                  {{"name", "eye"}, {"components", {{{"type", "Camera"}, {"id", 5}}}}}}}});
        bundle = AssetBundle::LoadFromMemory(b.Bytes());
        ASSERT_NE(bundle, nullptr);
        kept = GameObject::Create("kept");
        Object::DontDestroyOnLoad(kept);
        old = GameObject::Create("old");
    }
};

TEST_F(SceneManagerTest, ALoadReplacesTheSceneObjectsAtOnceAndKeepsThePersistentOnes) {
    Ref<GameObject> oldRef(old);
    ASSERT_TRUE(SceneManager::LoadScene("forest"));
    EXPECT_FALSE(oldRef) << "gone before the call returns";
    EXPECT_TRUE(Ref<GameObject>(kept));
    EXPECT_EQ(SceneManager::activeSceneName(), "forest");
    GameObject* root = GameObject::Find("scene_root");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->transform()->Find("tree"), nullptr);
    EXPECT_NE(GameObject::Find("sky"), nullptr);

    ASSERT_TRUE(SceneManager::LoadScene("empty"));
    EXPECT_EQ(GameObject::Find("scene_root"), nullptr) << "not findable in the same frame";
    EXPECT_EQ(SceneManager::activeSceneName(), "empty");
    EXPECT_TRUE(Ref<GameObject>(kept));
}

TEST_F(SceneManagerTest, AnUnknownNameChangesNothing) {
    for (const char* name : {"desert", "notes", ""}) {
        LogCapture log;
        EXPECT_FALSE(SceneManager::Exists(name)) << name;
        EXPECT_FALSE(SceneManager::LoadScene(name)) << name;
        EXPECT_TRUE(log.Contains(LogType::Error, "SceneManager: no scene named")) << name;
        EXPECT_TRUE(Ref<GameObject>(old)) << name;
        EXPECT_EQ(SceneManager::activeSceneName(), "main") << name;

        auto op = SceneManager::LoadSceneAsync(name);
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
    }
    EXPECT_TRUE(SceneManager::Exists("empty"));
    EXPECT_TRUE(SceneManager::Exists("forest"));
}

TEST_F(SceneManagerTest, AnAsynchronousLoadTakesTwoFramesWithProgress) {
    Ref<GameObject> oldRef(old);
    auto op = SceneManager::LoadSceneAsync("forest");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.0f);
    engine->Step(0.016f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.5f);
    EXPECT_TRUE(oldRef) << "the old scene stays until the new one takes its place";
    engine->Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_FALSE(oldRef);
    EXPECT_NE(GameObject::Find("scene_root"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "forest");
}

TEST_F(SceneManagerTest, ALoadWhoseBundleGoesBeforeItsTurnFails) {
    auto op = SceneManager::LoadSceneAsync("forest");
    engine->Step(0.016f);
    bundle->Unload(true);
    LogCapture log;
    engine->Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(log.Contains(LogType::Error, "no scene named 'forest'"));
    EXPECT_TRUE(Ref<GameObject>(old));
}

TEST_F(SceneManagerTest, ReferencesReachAcrossTheRootsOfAScene) {
    ASSERT_TRUE(SceneManager::LoadScene("town"));
    auto* canvas = GameObject::Find("hud")->GetComponent<Canvas>();
    auto* camera = GameObject::Find("eye")->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(canvas->worldCamera(), camera);
}

} // namespace
