// The effect container: its effect loaded by asset id through the object loader from a real
// bundle, placed under the element, sent back to the loader's pool on a new id, destroyed when
// the container is disabled, one pending load at a time, and the error line of a failed load.
#include "ResourcesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "resources/ObjectLoadManager.h"
#include "ui/UiComponents.h"
#include "ui/model/UIEffectContainer.h"

namespace {

using engine::GameObject;
using Zor::UIEffectContainer;

struct EffectContainerTest : restest::ResourcesTest {
    void SetUp() override {
        ResourcesTest::SetUp();
        Zor::RegisterUiComponents();
        WriteManifest({{"fx.ab", {}}});
        WriteBundle("fx.ab", "fx", [](enginetest::BundleBuilder& b) {
            b.Json("Spark", "template",
                   {{"name", "Spark"},
                    {"components", {{{"type", "MeshRenderer"}}}},
                    {"children", {{{"name", "Glow"}, {"components", {{{"type", "MeshRenderer"}}}}}}}});
        });
        auto* keeper = GameObject::Create("keeper");
        auto* pool = GameObject::Create("pool");
        pool->transform()->SetParent(keeper->transform());
        objects = keeper->AddComponent<Zor::ObjectLoadManager>();
        objects->root = pool;
    }

    UIEffectContainer* Container(const std::string& assetId) {
        auto* go = GameObject::Create("Effect");
        go->AddComponent<engine::RectTransform>();
        go->SetLayer(12);
        auto* container = go->AddComponent<UIEffectContainer>();
        container->SetAssetId(assetId);
        return container;
    }

    Zor::ObjectLoadManager* objects = nullptr;
};

TEST_F(EffectContainerTest, TheEffectIsLoadedPlacedAndReturnedToThePoolOnANewId) {
    UIEffectContainer* container = Container("Spark@fx.ab");
    EXPECT_GT(container->loadSerial(), 0);
    EXPECT_EQ(container->model(), nullptr) << "never inside the call";
    ASSERT_TRUE(Pump([&] { return container->model() != nullptr; }));
    GameObject* spark = container->model();
    EXPECT_EQ(container->loadSerial(), 0);
    EXPECT_EQ(spark->transform()->parent(), container->transform());
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(spark->layer(), 12) << "the element's layer outside a panel";
    EXPECT_EQ(spark->transform()->GetChild(0)->gameObject()->layer(), 12);
    EXPECT_EQ(spark->transform()->localPosition(), engine::Vector3(0, 0, -1));

    // The same id again: back to the pool, then served from it.
    container->SetAssetId("Spark@fx.ab");
    EXPECT_EQ(container->model(), nullptr);
    EXPECT_TRUE(spark->transform()->parent() != container->transform()) << "handed back to the loader";
    ASSERT_TRUE(Pump([&] { return container->model() != nullptr; }));
    EXPECT_EQ(container->model(), spark) << "the pooled instance";
    EXPECT_EQ(objects->pooledCount("Spark@fx.ab"), 0);

    // Disabled: destroyed, not pooled.
    engine::Ref<GameObject> shown(spark);
    container->SetEnabled(false);
    EXPECT_EQ(container->model(), nullptr);
    EXPECT_EQ(objects->pooledCount("Spark@fx.ab"), 0);
    engine->Step(0.016f);
    EXPECT_FALSE(shown);
    container->SetEnabled(true);
    EXPECT_GT(container->loadSerial(), 0) << "enabling loads again";
    ASSERT_TRUE(Pump([&] { return container->model() != nullptr; }));
}

TEST_F(EffectContainerTest, ANewLoadCancelsThePendingOneAndAFailureIsLogged) {
    UIEffectContainer* container = Container("Spark@fx.ab");
    const int first = container->loadSerial();
    engine::LogCapture log;
    container->SetAssetId("Nope@fx.ab");
    EXPECT_NE(container->loadSerial(), first);
    ASSERT_TRUE(Pump([&] { return container->loadSerial() == 0 && objects->pendingCount() == 0; }));
    engine->Step(0.016f);
    EXPECT_EQ(container->model(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "UIEffectContainer:Load Effect Failed!!assetId = Nope@fx.ab"));
    EXPECT_EQ(objects->root->transform()->childCount(), 0) << "the cancelled Spark was not kept";

    // An id set on an inactive element waits for it.
    container->gameObject()->SetActive(false);
    container->SetAssetId("Spark@fx.ab");
    EXPECT_EQ(container->loadSerial(), 0);
    container->gameObject()->SetActive(true);
    ASSERT_TRUE(Pump([&] { return container->model() != nullptr; }));
}

} // namespace
