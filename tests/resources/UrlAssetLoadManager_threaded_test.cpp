// URL downloads through the engine's web requests against a real HTTP server on 127.0.0.1.
#include "HttpPeer.h"
#include "engine/assets/BuiltinTextures.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "engine/web/DownloadHandlerAudioClip.h"
#include "engine/web/DownloadHandlerTexture.h"
#include "resources/UrlAssetLoadManager.h"
#include "resources/UrlImage.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

using namespace Zor;
using engine::LogType;

namespace {

// A host callback of the manager's callback type that sees the request as its class.
UrlAssetLoadManager::UrlAssetLoadCallback Answer(std::function<void(int, engine::WebRequest*)> f) {
    return UrlAssetLoadManager::UrlAssetLoadCallback::FromFunction(
        [f = std::move(f)](int serial, engine::Object* req) {
            f(serial, engine::Cast<engine::WebRequest>(req));
        });
}

struct UrlTest : enginetest::EngineTest {
    zortest::HttpPeer peer;
    UrlAssetLoadManager* mgr = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        mgr = engine::GameObject::Create("managers")->AddComponent<UrlAssetLoadManager>();
        auto png = enginetest::BundleBuilder::Png(2, 2);
        peer.Put("/a.png", std::string(png.begin(), png.end()));
        png = enginetest::BundleBuilder::Png(3, 3);
        peer.Put("/b.png", std::string(png.begin(), png.end()));
    }
    // Frames until `done` holds; the limit only bounds a broken run (a loaded machine is slow).
    bool Pump(const std::function<bool()>& done, int ms = 60000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine->Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(UrlTest, RequestsAreServedOneAtATimeInOrder) {
    for (const char* p : {"/1", "/2", "/3"}) {
        peer.Put(p, std::string(3000, 'x'));
        peer.Drip(p, 1000, 20);
    }
    std::vector<int> order;
    std::vector<int> laterRequestsSeen;
    auto cb = Answer([&](int serial, engine::WebRequest* req) {
        EXPECT_EQ(req->responseCode(), 200);
        order.push_back(serial);
        laterRequestsSeen.push_back(peer.CountOf("/" + std::to_string(order.size() + 1)));
    });
    const int first = mgr->LoadAsset(peer.url("/1"), static_cast<UrlAssetType>(7), cb);
    mgr->LoadAsset(peer.url("/2"), static_cast<UrlAssetType>(7), cb);
    mgr->LoadAsset(peer.url("/3"), static_cast<UrlAssetType>(7), cb);
    ASSERT_TRUE(Pump([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{first, first + 1, first + 2}));
    EXPECT_EQ(laterRequestsSeen, (std::vector<int>{0, 0, 0}))
        << "the next download starts after the callback";

    std::set<int> serials{first, first + 1, first + 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(serials.insert(UrlAssetLoadManager::IncreaseLoadSerial()).second);
    }
    EXPECT_TRUE(serials.insert(mgr->LoadAsset(peer.url("/1"), UrlAssetType::Texture, {})).second);
}

TEST_F(UrlTest, CancellingRemovesOnlyQueuedRequests) {
    peer.Put("/slow", std::string(2000, 's'));
    peer.Drip("/slow", 500, 30);
    std::vector<int> called;
    auto cb = Answer([&](int serial, engine::WebRequest*) { called.push_back(serial); });
    int inProgress = mgr->LoadAsset(peer.url("/slow"), UrlAssetType::AudioClip, cb);
    int queued = mgr->LoadAsset(peer.url("/a.png"), UrlAssetType::Texture, cb);
    int last = mgr->LoadAsset(peer.url("/b.png"), UrlAssetType::Texture, cb);
    ASSERT_TRUE(Pump([&] { return peer.CountOf("/slow") > 0; }));
    mgr->CancelLoadAsset(inProgress);
    mgr->CancelLoadAsset(queued);
    ASSERT_TRUE(Pump([&] { return called.size() == 2; }));
    EXPECT_EQ(called, (std::vector<int>{inProgress, last}));
    EXPECT_EQ(peer.CountOf("/a.png"), 0);
}

TEST_F(UrlTest, AStalledServerTimesOutAndTheQueueGoesOn) {
    peer.Stall("/stall");
    mgr->requestTimeoutSeconds = 1;
    std::vector<std::string> results;
    auto cb = Answer([&](int, engine::WebRequest* req) {
        results.push_back(req->isNetworkError() ? req->error() : std::to_string(req->responseCode()));
        mgr->requestTimeoutSeconds = 60; // only the stalled request is meant to time out
    });
    mgr->LoadAsset(peer.url("/stall"), UrlAssetType::Texture, cb);
    mgr->LoadAsset(peer.url("/a.png"), UrlAssetType::Texture, cb);
    ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<std::string>{"Request timeout", "200"}));
}

TEST_F(UrlTest, BundlesAndSoundsArriveThroughTheirKinds) {
    enginetest::BundleBuilder b("remote/pack.ab");
    b.Text("hi", "there");
    auto bytes = b.Bytes();
    peer.Put("/pack.ab", std::string(bytes.begin(), bytes.end()));
    peer.Put("/s.wav", "RIFF");
    engine::Ref<engine::AssetBundle> bundle;
    int clipBytes = -1;
    mgr->LoadAsset(peer.url("/pack.ab"), UrlAssetType::AssetBundle, Answer([&](int, engine::WebRequest* req) {
                       bundle = req->handler<engine::DownloadHandlerAssetBundle>()->assetBundle();
                   }));
    mgr->LoadAsset(peer.url("/s.wav"), UrlAssetType::AudioClip, Answer([&](int, engine::WebRequest* req) {
                       clipBytes = static_cast<int>(
                           req->handler<engine::DownloadHandlerAudioClip>()->audioClip()->bytes().size());
                   }));
    ASSERT_TRUE(Pump([&] { return clipBytes >= 0; }));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->bundleName(), "remote/pack.ab");
    EXPECT_EQ(clipBytes, 4);
}

TEST_F(UrlTest, DestroyingTheManagerStopsServing) {
    int calls = 0;
    engine->Step(0.016f); // the routine runs
    mgr->LoadAsset(peer.url("/a.png"), UrlAssetType::Texture,
                   Answer([&](int, engine::WebRequest*) { ++calls; }));
    engine::Object::Destroy(mgr->gameObject());
    engine->Steps(20, 0.016f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(peer.CountOf("/a.png"), 0) << "a manager pending destruction starts no download";
}

TEST_F(UrlTest, UrlImageShowsTheLatestUrlOnly) {
    auto* go = engine::GameObject::Create("pic");
    auto* raw = go->AddComponent<engine::RawImage>();
    auto* img = go->AddComponent<UrlImage>();
    peer.Drip("/a.png", 10, 20);

    img->SetUrl(peer.url("/a.png"));
    EXPECT_EQ(raw->texture(), engine::BuiltinTextures::black());
    ASSERT_TRUE(Pump([&] { return peer.CountOf("/a.png") > 0; }));
    img->SetUrl(peer.url("/b.png")); // while the first is in progress
    ASSERT_TRUE(Pump([&] { return img->loadSerial() == 0; }));
    ASSERT_NE(img->texture(), nullptr);
    EXPECT_EQ(img->texture()->width(), 3) << "the older answer was ignored";
    EXPECT_EQ(raw->texture(), img->texture());
    engine::Ref<engine::Texture2D> shown = img->texture();

    const int before = static_cast<int>(peer.Requests().size());
    img->SetUrl(peer.url("/b.png")); // the same text: nothing
    img->SetUrl("");
    EXPECT_EQ(raw->texture(), engine::BuiltinTextures::black());
    EXPECT_EQ(img->loadSerial(), 0);

    engine::LogCapture log;
    img->SetUrl(peer.url("/missing.png"));
    ASSERT_TRUE(Pump([&] { return img->loadSerial() == 0; }));
    EXPECT_TRUE(log.Contains(LogType::Warning, "HTTP/1.1 404 Not Found"));
    EXPECT_EQ(raw->texture(), engine::BuiltinTextures::black());
    EXPECT_EQ(static_cast<int>(peer.Requests().size()), before + 1);

    img->SetUrl(peer.url("/a.png"));
    ASSERT_TRUE(Pump([&] { return img->loadSerial() == 0; }));
    engine->Step(0.016f);
    EXPECT_FALSE(shown) << "a replaced texture is destroyed";
    engine::Ref<engine::Texture2D> last = img->texture();
    engine::Object::Destroy(go);
    engine->Step(0.016f);
    EXPECT_FALSE(last);
}

} // namespace
