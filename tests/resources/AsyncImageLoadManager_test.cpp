#include "ResourcesFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "resources/AsyncImage.h"
#include "resources/AsyncImageLoadManager.h"
#include "resources/AsyncSprite.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Zor;
using engine::LogType;
using restest::ResourcesTest;

namespace {

const std::string kAtlasId = "elements2@atlas/elements2";

struct Answer {
    engine::Ref<engine::Sprite> sprite;
    bool gotSprite;
    std::string imageId;
    engine::Ref<engine::Material> mat;
};

struct AsyncImageTest : ResourcesTest {
    AsyncImageLoadManager* mgr = nullptr;
    std::vector<Answer> answers;

    void SetUp() override {
        ResourcesTest::SetUp();
        WriteManifest({{"atlas/elements2.ab", {}}});
        WriteBundle("atlas/elements2.ab", "atlas", [](enginetest::BundleBuilder& b) {
            b.Atlas("elements2", {8, 16},
                    {{"anniu04", 0, 0, 0, 4, 4}, {"anniu05", 0, 4, 0, 4, 4}, {"big", 1, 0, 0, 16, 16}});
        });
        mgr = engine::GameObject::Create("managers")->AddComponent<AsyncImageLoadManager>();
    }
    AsyncImageLoadCallback Keep(bool keep = true) {
        return AsyncImageLoadCallback::FromFunction(
            [this, keep](engine::Object* o, const std::string& id, engine::Object* m) {
                auto* s = engine::Cast<engine::Sprite>(o);
                answers.push_back({s, s != nullptr, id, engine::Cast<engine::Material>(m)});
                return keep && s != nullptr;
            });
    }
    bool Answers(std::size_t n) {
        return Pump([&] { return answers.size() >= n; });
    }
    int AtlasRefs() {
        auto t = assets().FindLoadTask(kAtlasId);
        return t ? t->refCount : 0;
    }
};

TEST_F(AsyncImageTest, ImageIdsSplitIntoSpriteAndAtlas) {
    struct Case {
        const char* id;
        bool valid;
        const char* sprite;
        const char* atlas;
    } cases[] = {{"anniu04@atlas/elements2", true, "anniu04", "elements2@atlas/elements2"},
                 {"a@b", true, "a", "b@b"},
                 {"a/b", true, "a", "b@b"},
                 {"a@x/y/z", true, "a", "z@x/y/z"},
                 {"noseparator", false, "", ""},
                 {"", false, "", ""}};
    for (const auto& c : cases) {
        auto split = AsyncImageLoadManager::SplitImageId(c.id);
        ASSERT_EQ(split.has_value(), c.valid) << c.id;
        if (c.valid) {
            EXPECT_EQ(split->first, c.sprite);
            EXPECT_EQ(split->second, c.atlas);
        }
    }
}

TEST_F(AsyncImageTest, RequestsShareOneEntryAndPagesShareOneMaterial) {
    engine::LogCapture log;
    EXPECT_EQ(mgr->Load("anniu04@atlas/elements2", nullptr), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "AsyncImageLoadManager:No Load Callback!!"));

    EXPECT_EQ(mgr->Load("anniu04@atlas/elements2", Keep()), 1);
    EXPECT_EQ(mgr->Load("anniu04@atlas/elements2", Keep()), 2);
    EXPECT_EQ(mgr->Load("anniu05@atlas/elements2", Keep()), 3);
    EXPECT_EQ(mgr->Load("big@atlas/elements2", Keep()), 4);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(Answers(4));
    std::map<std::string, std::vector<Answer>> by;
    for (auto& a : answers) {
        ASSERT_TRUE(a.gotSprite) << a.imageId;
        by[a.imageId].push_back(a);
    }
    EXPECT_EQ(by["anniu04@atlas/elements2"][0].sprite.get(), by["anniu04@atlas/elements2"][1].sprite.get())
        << "one sprite object per image id";
    EXPECT_EQ(mgr->FindEntry("anniu04@atlas/elements2")->refCount, 2);
    EXPECT_EQ(by["anniu04@atlas/elements2"][0].mat.get(), by["anniu05@atlas/elements2"][0].mat.get());
    EXPECT_NE(by["anniu04@atlas/elements2"][0].mat.get(), by["big@atlas/elements2"][0].mat.get());
    EXPECT_EQ(by["big@atlas/elements2"][0].mat->mainTexture(),
              by["big@atlas/elements2"][0].sprite->texture());
    EXPECT_EQ(by["big@atlas/elements2"][0].mat->shader()->name(), "Zor/UI/Default");
    EXPECT_EQ(assets().FindLoadTask(kAtlasId)->reserves.size(), 2u);
    EXPECT_EQ(AtlasRefs(), 3) << "one atlas reference per image id";

    engine::Ref<engine::Sprite> s4 = by["anniu04@atlas/elements2"][0].sprite;
    engine::Ref<engine::Material> page0 = by["anniu04@atlas/elements2"][0].mat;
    mgr->Unload("anniu04@atlas/elements2");
    EXPECT_TRUE(s4);
    mgr->Unload("anniu04@atlas/elements2");
    EXPECT_FALSE(s4) << "the entry's sprite goes with its last reference";
    mgr->Unload("anniu05@atlas/elements2");
    EXPECT_TRUE(page0) << "page materials live as long as the atlas";
    mgr->Unload("big@atlas/elements2");
    EXPECT_FALSE(page0);
    EXPECT_EQ(AtlasRefs(), 0);
    mgr->Unload("never@atlas/elements2");
}

TEST_F(AsyncImageTest, FailuresAnswerNullSprites) {
    engine::LogCapture log;
    mgr->Load("x@atlas/missing", Keep());
    mgr->Load("x@atlas/missing", Keep());
    mgr->Load("nosuch@atlas/elements2", Keep());
    mgr->Load("anniu04@atlas/elements2", Keep());
    mgr->Load("noseparator", Keep());
    ASSERT_TRUE(Answers(5));
    std::map<std::string, int> nulls;
    for (auto& a : answers) {
        nulls[a.imageId] += !a.gotSprite;
    }
    EXPECT_EQ(nulls["x@atlas/missing"], 2);
    EXPECT_EQ(nulls["nosuch@atlas/elements2"], 1);
    EXPECT_EQ(nulls["noseparator"], 1);
    EXPECT_EQ(nulls["anniu04@atlas/elements2"], 0);
    EXPECT_TRUE(log.Contains(
        LogType::Error, "AsyncImageLoadManager:No Asset !! assetId = missing@atlas/missing, imageName = x"));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "AsyncImageLoadManager:Invalid Image Id !! imageId = noseparator"));
    EXPECT_EQ(mgr->FindEntry("x@atlas/missing"), nullptr) << "null answers give the reference back";
    EXPECT_EQ(mgr->FindEntry("noseparator"), nullptr);
}

TEST_F(AsyncImageTest, CancellationAndCallbacksThatCallBack) {
    int serial = mgr->Load("anniu04@atlas/elements2", Keep());
    mgr->CancelLoad(serial);
    mgr->CancelLoad(12345);
    // A callback that issues a request and cancels another from inside the walk.
    int inner = 0;
    int victim = mgr->Load("big@atlas/elements2", Keep());
    mgr->Load("anniu05@atlas/elements2",
              AsyncImageLoadCallback::FromFunction(
                  [&](engine::Object* s, const std::string& id, engine::Object* m) {
                      mgr->CancelLoad(victim);
                      inner = mgr->Load("anniu05@atlas/elements2", Keep());
                      return Keep()(s, id, m);
                  }));
    ASSERT_TRUE(Pump([&] { return mgr->pendingCount() == 0; }));
    std::set<std::string> ids;
    for (auto& a : answers) {
        ids.insert(a.imageId);
    }
    EXPECT_EQ(ids, (std::set<std::string>{"anniu05@atlas/elements2"}));
    EXPECT_GT(inner, 0);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(mgr->FindEntry("anniu04@atlas/elements2"), nullptr) << "cancelled: released once complete";
    EXPECT_EQ(mgr->FindEntry("big@atlas/elements2"), nullptr);
    EXPECT_EQ(mgr->FindEntry("anniu05@atlas/elements2")->refCount, 2);
}

struct ImageObject {
    engine::GameObject* go;
    engine::Image* image;
    AsyncImage* async;
};

ImageObject MakeImage(const std::string& name, bool active = true) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(active);
    auto* image = go->AddComponent<engine::Image>();
    auto* async = go->AddComponent<AsyncImage>();
    return {go, image, async};
}

TEST_F(AsyncImageTest, AsyncImagesShareSpritesAndReleaseOnDestroy) {
    auto a = MakeImage("a");
    auto b = MakeImage("b");
    a.image->SetEnabled(true);
    a.async->Awake();
    EXPECT_FALSE(a.image->enabled()) << "cleared at creation";
    a.async->SetImageId("anniu04@atlas/elements2");
    b.async->SetImageId("anniu04@atlas/elements2");
    ASSERT_TRUE(Pump([&] { return a.async->loaded() && b.async->loaded(); }));
    EXPECT_TRUE(a.image->enabled());
    EXPECT_EQ(a.image->sprite(), b.image->sprite());
    EXPECT_EQ(mgr->FindEntry("anniu04@atlas/elements2")->refCount, 2);
    engine::Ref<engine::Sprite> sprite = a.image->sprite();

    a.async->SetImageId("anniu04@atlas/elements2"); // the same text: nothing
    EXPECT_TRUE(a.async->loaded());
    engine::Object::Destroy(a.go);
    engine::Object::Destroy(b.go);
    engine->Step(0.016f);
    EXPECT_FALSE(sprite);
    EXPECT_EQ(AtlasRefs(), 0);
}

TEST_F(AsyncImageTest, AsyncImageFollowsActivityAndIdChanges) {
    auto img = MakeImage("inactive", false);
    img.async->SetImageId("anniu04@atlas/elements2");
    EXPECT_EQ(img.async->loadSerial(), 0) << "an inactive object only stores the id";
    img.go->SetActive(true);
    EXPECT_GT(img.async->loadSerial(), 0);
    ASSERT_TRUE(Pump([&] { return img.async->loaded(); }));

    img.async->SetAutoUnload(true);
    img.go->SetActive(false);
    EXPECT_FALSE(img.async->loaded());
    EXPECT_EQ(mgr->FindEntry("anniu04@atlas/elements2"), nullptr);
    img.go->SetActive(true);
    ASSERT_TRUE(Pump([&] { return img.async->loaded(); }));

    // A new id while a request is pending cancels it; its reference is released when it completes.
    img.async->SetImageId("anniu05@atlas/elements2");
    img.async->SetImageId("big@atlas/elements2");
    ASSERT_TRUE(Pump([&] { return img.async->loaded(); }));
    ASSERT_TRUE(Pump([&] { return mgr->pendingCount() == 0; }));
    EXPECT_EQ(mgr->FindEntry("anniu05@atlas/elements2"), nullptr);
    EXPECT_EQ(mgr->FindEntry("anniu04@atlas/elements2"), nullptr);
    EXPECT_EQ(mgr->FindEntry("big@atlas/elements2")->refCount, 1);

    // LoadImage twice without waiting holds one reference, not two.
    img.async->LoadImage();
    img.async->LoadImage();
    ASSERT_TRUE(Pump([&] { return mgr->pendingCount() == 0; }));
    EXPECT_EQ(mgr->FindEntry("big@atlas/elements2")->refCount, 1);

    engine::LogCapture log;
    img.async->SetImageId("nosign");
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "AsyncImage:Invalid Sprite Name :nosign, NodeName: inactive, PanelName: "));
}

TEST_F(AsyncImageTest, AsyncSpritesIgnoreShortIdsAndKeepTheRendererSprite) {
    auto* go = engine::GameObject::Create("world");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* async = go->AddComponent<AsyncSprite>();
    async->SetImageId("a@b");
    EXPECT_EQ(async->loadSerial(), 0) << "fewer than 4 characters";
    async->SetImageId("anniu04@atlas/elements2");
    ASSERT_TRUE(Pump([&] { return async->sprite() != nullptr; }));
    EXPECT_EQ(renderer->sprite(), async->sprite());
    async->_color = engine::Color(1, 0, 0, 1);
    EXPECT_EQ(renderer->color, engine::Color::white) << "the field only stores";
    async->SetColor(engine::Color(0, 1, 0, 1));
    EXPECT_EQ(renderer->color, engine::Color(0, 1, 0, 1));
    engine::Sprite* shown = renderer->sprite();
    async->Unload();
    EXPECT_EQ(mgr->FindEntry("anniu04@atlas/elements2"), nullptr);
    EXPECT_EQ(async->sprite(), nullptr);
    (void)shown;
}

} // namespace
