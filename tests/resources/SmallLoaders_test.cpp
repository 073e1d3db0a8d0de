#include "ResourcesFixture.h"
#include "engine/assets/ShaderVariantCollection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "resources/DelayLoadTemplate.h"
#include "resources/ObjectLoadManager.h"
#include "resources/ShaderVariantWarmupManager.h"
#include "resources/SkeletonAssetLoader.h"

#include <gtest/gtest.h>

using namespace Zor;
using engine::LogType;
using restest::ResourcesTest;

namespace {

struct SmallLoadersTest : ResourcesTest {
    ObjectLoadManager* objects = nullptr;
    void SetUp() override {
        ResourcesTest::SetUp();
        WriteManifest({{"fx.ab", {}}});
        WriteBundle("fx.ab", "fx", [](enginetest::BundleBuilder& b) {
            b.Json("Warm", "shadervariants", {{"variants", {{{"shader", "Zor/UI/Default"}}}}});
            b.Json("Warm2", "shadervariants", {{"variants", nlohmann::json::array()}});
            for (const char* name : {"Hero", "Hero2"}) {
                b.Json(name, "template",
                       {{"name", name},
                        {"scale", {1, 1, 1}},
                        {"components",
                         {{{"type", "SkeletonGraphic"}, {"fields", {{"animations", {"idle", "run"}}}}}}}});
            }
        });
        auto* managers = engine::GameObject::Create("managers");
        objects = managers->AddComponent<ObjectLoadManager>();
        objects->root = engine::GameObject::Create("pool");
    }
    int Refs(const std::string& id) {
        auto t = assets().FindLoadTask(id);
        return t ? t->refCount : 0;
    }
};

TEST_F(SmallLoadersTest, WarmupHoldsOneReferenceWhileTheComponentLives) {
    auto* warm = engine::GameObject::Create("w")->AddComponent<ShaderVariantWarmupManager>();
    warm->Warmup("Warm@fx.ab");
    auto task = assets().FindLoadTask("Warm@fx.ab");
    ASSERT_TRUE(Pump([&] {
        return task->asset && engine::Cast<engine::ShaderVariantCollection>(task->asset.get())->isWarmedUp();
    }));
    EXPECT_EQ(Refs("Warm@fx.ab"), 1);
    warm->Warmup("Warm2@fx.ab");
    EXPECT_EQ(Refs("Warm@fx.ab"), 0) << "the earlier id is given back";
    EXPECT_EQ(Refs("Warm2@fx.ab"), 1);
    engine::Object::Destroy(warm->gameObject());
    engine->Step(0.016f);
    EXPECT_EQ(Refs("Warm2@fx.ab"), 0);
}

TEST_F(SmallLoadersTest, SkeletonLoaderPlaysScalesPoolsAndReleases) {
    auto* ui = engine::GameObject::Create("ui");
    auto* rect = ui->AddComponent<engine::RectTransform>();
    ui->SetActive(false);
    auto* loader = ui->AddComponent<SkeletonAssetLoader>();
    loader->SetScaleScale({2, 3});
    loader->SetAssetId("Hero@fx.ab");
    loader->SetAnimName("run"); // before the instance arrives
    ui->SetActive(true);
    ASSERT_TRUE(Pump([&] { return loader->skeletonGraphic() != nullptr; }));
    engine::GameObject* hero = loader->skeletonObject();
    EXPECT_TRUE(hero->activeSelf());
    EXPECT_EQ(hero->transform()->parent(), ui->transform());
    EXPECT_EQ(hero->transform()->localScale(), engine::Vector3(2, 3, 0)) << "the third component is 0";
    hero->transform()->SetLocalScale({9, 9, 9});
    rect->SetSizeDelta({50, 60});
    EXPECT_EQ(hero->transform()->localScale(), engine::Vector3(2, 3, 0))
        << "a resized rectangle scales again";
    const auto* track = loader->skeletonGraphic()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animation, "run");
    EXPECT_TRUE(track->loop);
    const int sets = loader->skeletonGraphic()->setCount();

    loader->SetSkeletonAnim("run", false); // same name: the flag is stored, no restart
    EXPECT_EQ(loader->skeletonGraphic()->setCount(), sets);
    loader->SetSkeletonAnim("idle", false);
    EXPECT_EQ(loader->skeletonGraphic()->GetCurrent(0)->animation, "idle");
    EXPECT_FALSE(loader->skeletonGraphic()->GetCurrent(0)->loop);
    loader->SetAnimName("fly"); // not in the skeleton: ignored
    EXPECT_EQ(loader->skeletonGraphic()->GetCurrent(0)->animation, "idle");

    loader->SetAssetId("Hero2@fx.ab");
    EXPECT_EQ(objects->pooledCount("Hero@fx.ab"), 1) << "the old instance goes back to the pool";
    EXPECT_EQ(Refs("Hero@fx.ab"), 1);
    ASSERT_TRUE(Pump([&] { return loader->skeletonObject() != nullptr; }));
    engine::Ref<engine::GameObject> hero2 = loader->skeletonObject();

    ui->SetActive(false);
    engine->Step(0.016f);
    EXPECT_FALSE(hero2) << "disabling destroys the instance";
    EXPECT_EQ(Refs("Hero2@fx.ab"), 0);

    engine::LogCapture log;
    ui->SetActive(true);
    loader->SetAssetId("Nope@fx.ab");
    ASSERT_TRUE(Pump([&] { return loader->loadSerial() == 0; }));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "SkeletonAssetLoader:Load Skeleton Failed!!assetId = Nope@fx.ab"));
}

TEST_F(SmallLoadersTest, DelayLoadTemplateInstancesAfterItsDelay) {
    auto* bundle = engine::AssetBundle::LoadFromFile((packaged() / "fx.ab").string());
    auto* hero = bundle->LoadAsset<engine::ObjectTemplate>("Hero");
    auto* host = engine::GameObject::Create("host");
    host->SetLayer(5);
    host->SetActive(false);
    auto* delay = host->AddComponent<DelayLoadTemplate>();
    delay->template_ = hero;
    delay->delayTime = 0.5f;

    host->SetActive(true);
    engine->Steps(10, 0.02f); // 0.2 s
    host->SetActive(false);
    engine->Steps(40, 0.02f);
    EXPECT_EQ(host->transform()->childCount(), 0) << "disabled before the delay: nothing";

    host->SetActive(true);
    engine->Steps(30, 0.02f); // 0.6 s
    ASSERT_NE(delay->instance(), nullptr);
    engine::Ref<engine::GameObject> first = delay->instance();
    EXPECT_EQ(first->transform()->parent(), host->transform());
    EXPECT_EQ(first->layer(), 5);

    host->SetActive(false);
    engine->Step(0.02f);
    EXPECT_TRUE(first) << "destroyed 0.1 s later";
    host->SetActive(true);
    engine->Steps(27, 0.02f);
    ASSERT_NE(delay->instance(), nullptr);
    EXPECT_NE(delay->instance(), first.get());
    EXPECT_FALSE(first);
}

} // namespace
