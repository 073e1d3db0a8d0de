#include "ResourcesFixture.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextAsset.h"

#include <gtest/gtest.h>

using namespace Zor;
using engine::LogType;
using restest::ResourcesTest;

namespace {

struct AssetLoadTest : ResourcesTest {
    void SetUp() override {
        ResourcesTest::SetUp();
        WriteManifest({{"ui/main.ab", {}}});
        WriteBundle("ui/main.ab", "info", [](enginetest::BundleBuilder& b) {
            b.Atlas("icons", {8}, {{"a", 0, 0, 0, 4, 4}});
        });
    }
};

TEST_F(AssetLoadTest, OneTaskPerIdAndOneBundleReferencePerTask) {
    auto t1 = assets().LoadAsset<engine::TextAsset>("Info@ui/main.ab");
    auto t2 = assets().LoadAsset<engine::SpriteAtlas>("Info@ui/main.ab"); // the kind passed now is ignored
    ASSERT_EQ(t1, t2);
    EXPECT_EQ(t1->refCount, 2);
    EXPECT_EQ(t1->assetBundleTask->refCount, 1);
    ASSERT_TRUE(WaitAsset(t1));
    EXPECT_EQ(engine::Cast<engine::TextAsset>(t1->asset.get())->text(), "info");
    EXPECT_EQ(assets().FindLoadTask("Info@ui/main.ab"), t1);

    assets().UnloadAsset("Info@ui/main.ab");
    EXPECT_TRUE(engine::AssetBundle::FindLoaded("ui/main.ab"));
    assets().UnloadAsset("Info@ui/main.ab");
    EXPECT_FALSE(engine::AssetBundle::FindLoaded("ui/main.ab"));
    EXPECT_EQ(assets().FindLoadTask("Info@ui/main.ab"), nullptr);
    assets().UnloadAsset("Info@ui/main.ab"); // no task: nothing happens
}

TEST_F(AssetLoadTest, TheBundlePartIsLowerCasedTheAssetPartIsNot) {
    struct Case {
        const char* id;
        const char* asset;
        const char* bundle;
    } cases[] = {{"Info@UI/Main.ab", "Info", "ui/main.ab"},
                 {"Info@ui/main.ab@ignored", "Info", "ui/main.ab"},
                 {"info@ui/main.ab", "info", "ui/main.ab"},
                 {"NoAt", "NoAt", ""},
                 {"@x", "", "x"}};
    for (const auto& c : cases) {
        auto [asset, bundle] = AssetLoadManager::SplitAssetId(c.id);
        EXPECT_EQ(asset, c.asset) << c.id;
        EXPECT_EQ(bundle, c.bundle) << c.id;
    }
    auto upper = assets().LoadAsset<engine::TextAsset>("Info@UI/Main.ab");
    auto lower = assets().LoadAsset<engine::TextAsset>("Info@ui/main.ab");
    auto other = assets().LoadAsset<engine::TextAsset>("info@ui/main.ab");
    EXPECT_NE(upper, lower);
    EXPECT_EQ(upper->assetBundleTask, lower->assetBundleTask);
    EXPECT_EQ(upper->assetBundleTask->refCount, 3);
    EXPECT_NE(other, lower);
    ASSERT_TRUE(WaitAsset(upper));
    engine::LogCapture log;
    ASSERT_TRUE(WaitAsset(other));
    EXPECT_FALSE(other->asset) << "asset names are exact";
    EXPECT_EQ(*other->errorStr, "AssetLoadManager:Load Asset Failed !assetId = info@ui/main.ab");
    EXPECT_TRUE(
        log.Contains(LogType::Error, "AssetLoadManager:Load Asset Failed !assetId = info@ui/main.ab"));
}

TEST_F(AssetLoadTest, AnIdWithoutABundleFailsAtOnceAndStaysFailed) {
    auto t = assets().LoadAsset<engine::TextAsset>("NoAt");
    ASSERT_TRUE(t->errorStr.has_value());
    EXPECT_EQ(*t->errorStr, "AssetLoadManager:No Such AssetBundle!!abName = ");
    EXPECT_TRUE(assets().IsLoadTaskDone(t));
    EXPECT_EQ(assets().LoadAsset<engine::TextAsset>("NoAt"), t);
    EXPECT_EQ(t->refCount, 2);
    assets().UnloadAsset("NoAt");
    assets().UnloadAsset("NoAt");
    EXPECT_EQ(assets().FindLoadTask("NoAt"), nullptr);
}

TEST_F(AssetLoadTest, AnAssetOfAnotherKindIsAskedForAgainOnEveryPoll) {
    auto t = assets().LoadAsset<engine::ObjectTemplate>("icons@ui/main.ab");
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(assets().IsLoadTaskDone(t));
        engine->Step(0.016f);
    }
    EXPECT_FALSE(t->errorStr.has_value());
    assets().UnloadAsset("icons@ui/main.ab");
}

TEST_F(AssetLoadTest, ReservedMaterialsGoWithTheLastReference) {
    auto t = assets().LoadAsset<engine::SpriteAtlas>("icons@ui/main.ab");
    ASSERT_TRUE(WaitAsset(t));
    engine::Ref<engine::Material> m =
        engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Zor/UI/Default"));
    t->reserves.push_back(m);
    engine::Ref<engine::Object> atlas = t->asset;
    assets().LoadAsset<engine::SpriteAtlas>("icons@ui/main.ab");
    assets().UnloadAsset("icons@ui/main.ab");
    EXPECT_TRUE(m);
    assets().UnloadAsset("icons@ui/main.ab");
    EXPECT_FALSE(m);
    EXPECT_FALSE(atlas) << "the atlas went with its bundle";
}

} // namespace
