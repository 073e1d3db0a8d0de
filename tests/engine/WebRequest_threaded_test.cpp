// Web requests against a real HTTP server on 127.0.0.1, driven by the engine's frame loop.
#include "HttpPeer.h"
#include "engine/core/Time.h"
#include "engine/render/TextAsset.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "engine/web/DownloadHandlerAudioClip.h"
#include "engine/web/DownloadHandlerBuffer.h"
#include "engine/web/DownloadHandlerFile.h"
#include "engine/web/DownloadHandlerTexture.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestSystem.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
using enginetest::EngineTest;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct WebRequestTest : EngineTest {
    zortest::HttpPeer peer;

    // Runs frames until the request is done (bounded).
    bool Pump(const std::shared_ptr<WebRequest>& req, int maxMs = 5000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!req->isDone() && std::chrono::steady_clock::now() < until) {
            engine->Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return req->isDone();
    }
};

TEST_F(WebRequestTest, GetPutsTheBodyInMemoryWithCodeAndHeaders) {
    peer.Put("/hello.txt", "hello world");
    auto req = WebRequest::Get(peer.url("/hello.txt"));
    req->SendWebRequest();
    EXPECT_FALSE(req->isDone()) << "a request finishes only in the frame loop";
    ASSERT_TRUE(Pump(req));
    EXPECT_EQ(req->result(), WebRequest::Result::Success);
    EXPECT_FALSE(req->isNetworkError());
    EXPECT_FALSE(req->isHttpError());
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->handler<DownloadHandlerBuffer>()->text(), "hello world");
    EXPECT_EQ(req->GetResponseHeader("content-type"), "application/octet-stream");
    EXPECT_EQ(req->downloadedBytes(), 11u);
    EXPECT_FLOAT_EQ(req->downloadProgress(), 1.0f);
    EXPECT_EQ(WebRequestSystem::ActiveCount(), 0u);
}

TEST_F(WebRequestTest, FailuresSetTheRightFlagAndText) {
    peer.Put("/cut.bin", std::string(10000, 'x'));
    peer.CutBody("/cut.bin", 100);
    peer.FailWith("/e500", 500);
    peer.Stall("/stall");
    struct Case {
        std::string url;
        long timeoutMs;
        bool httpError;
        bool networkError;
        long code;
        std::string error; // prefix
    } cases[] = {
        {peer.url("/missing"), 0, true, false, 404, "HTTP/1.1 404 Not Found"},
        {peer.url("/e500"), 0, true, false, 500, "HTTP/1.1 500"},
        {peer.url("/stall"), 300, false, true, 0, "Request timeout"},
        {peer.url("/cut.bin"), 0, false, true, 200, ""},
        {"http://127.0.0.1:1/nothing", 0, false, true, 0, ""},
        {"file://" + folder.str() + "/absent.bin", 0, false, true, 0, ""},
        {"gopher://127.0.0.1/", 0, false, true, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto req = WebRequest::Get(c.url);
        req->SetTimeoutMilliseconds(c.timeoutMs);
        req->SendWebRequest();
        ASSERT_TRUE(Pump(req));
        EXPECT_EQ(req->isHttpError(), c.httpError);
        EXPECT_EQ(req->isNetworkError(), c.networkError);
        EXPECT_EQ(req->responseCode(), c.code);
        EXPECT_FALSE(req->error().empty());
        EXPECT_TRUE(req->error().starts_with(c.error)) << req->error();
    }
}

TEST_F(WebRequestTest, FormPostSendsEncodedFieldsInOrder) {
    auto req = WebRequest::Post(peer.url("/report"), {{"event", "login ok"}, {"uid", "42&x=1"}});
    req->SendWebRequest();
    ASSERT_TRUE(Pump(req));
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(peer.LastBody(), "event=login%20ok&uid=42%26x%3D1");
    EXPECT_EQ(peer.LastContentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(req->handler<DownloadHandlerBuffer>()->text(), "posted:event=login%20ok&uid=42%26x%3D1");
}

TEST_F(WebRequestTest, FileHandlerRenamesOnlyAfterACompleteBody) {
    const std::string body(200000, 'b');
    peer.Put("/big.bin", body);
    const fs::path target = folder.path() / "sub" / "big.bin";

    auto ok = WebRequest::Get(peer.url("/big.bin"));
    ok->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target.string()));
    ok->SendWebRequest();
    ASSERT_TRUE(Pump(ok));
    ASSERT_EQ(ok->result(), WebRequest::Result::Success);
    EXPECT_EQ(ReadFile(target), body);
    EXPECT_FALSE(fs::exists(target.string() + ".download"));

    // A cut body and an HTTP error both leave the earlier file as it was, and no partial file.
    peer.Put("/big.bin", std::string(200000, 'n'));
    peer.CutBody("/big.bin", 5000, 1);
    auto cut = WebRequest::Get(peer.url("/big.bin"));
    cut->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target.string()));
    cut->SendWebRequest();
    ASSERT_TRUE(Pump(cut));
    EXPECT_TRUE(cut->isNetworkError());
    EXPECT_EQ(ReadFile(target), body);
    EXPECT_FALSE(fs::exists(target.string() + ".download"));

    auto missing = WebRequest::Get(peer.url("/nope.bin"));
    missing->SetDownloadHandler(std::make_unique<DownloadHandlerFile>((folder.path() / "nope.bin").string()));
    missing->SendWebRequest();
    ASSERT_TRUE(Pump(missing));
    EXPECT_TRUE(missing->isHttpError());
    EXPECT_FALSE(fs::exists(folder.path() / "nope.bin"));
}

TEST_F(WebRequestTest, FileUrlsAreRead) {
    std::ofstream(folder.path() / "local.txt") << "on disk";
    auto req = WebRequest::Get("file://" + (folder.path() / "local.txt").string());
    req->SendWebRequest();
    ASSERT_TRUE(Pump(req));
    EXPECT_EQ(req->result(), WebRequest::Result::Success);
    EXPECT_EQ(req->handler<DownloadHandlerBuffer>()->text(), "on disk");
}

TEST_F(WebRequestTest, ProgressGrowsWhileTheBodyDrips) {
    peer.Put("/drip.bin", std::string(4000, 'd'));
    peer.Drip("/drip.bin", 1000, 40);
    auto req = WebRequest::Get(peer.url("/drip.bin"));
    req->SendWebRequest();
    bool sawPart = false;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!req->isDone() && std::chrono::steady_clock::now() < until) {
        engine->Step(0.016f);
        float p = req->downloadProgress();
        sawPart = sawPart || (p > 0.0f && p < 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(req->isDone());
    EXPECT_TRUE(sawPart);
    EXPECT_EQ(req->handler<DownloadHandlerBuffer>()->data().size(), 4000u);
}

class Downloader : public Behaviour {
    ZOR_OBJECT(Downloader, Behaviour, "Test.Downloader")
public:
    std::string url;
    std::string got;
    int framesWaited = 0;
    Routine Fetch() {
        auto req = WebRequest::Get(url);
        int startFrame = Time::frameCount();
        co_await req->SendWebRequest();
        framesWaited = Time::frameCount() - startFrame;
        got = req->handler<DownloadHandlerBuffer>()->text();
        req->Dispose();
    }
};

TEST_F(WebRequestTest, ARoutineAwaitsARequest) {
    peer.Put("/r.txt", "routine");
    auto* d = GameObject::Create("d")->AddComponent<Downloader>();
    d->url = peer.url("/r.txt");
    d->StartCoroutine(d->Fetch());
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (d->got.empty() && std::chrono::steady_clock::now() < until) {
        engine->Step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(d->got, "routine");
    EXPECT_GE(d->framesWaited, 1);
}

TEST_F(WebRequestTest, AbortAndEngineShutDownEndStalledTransfersAtOnce) {
    peer.Stall("/stall");
    auto a = WebRequest::Get(peer.url("/stall"));
    a->SendWebRequest();
    engine->Steps(3, 0.016f);
    a->Abort();
    EXPECT_TRUE(a->isDone());
    EXPECT_EQ(a->error(), "Request aborted");

    auto b = WebRequest::Get(peer.url("/stall"));
    b->SendWebRequest();
    engine->Steps(3, 0.016f);
    auto start = std::chrono::steady_clock::now();
    engine.reset();
    EXPECT_TRUE(b->isDone());
    EXPECT_TRUE(b->isNetworkError());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace

namespace {

TEST_F(WebRequestTest, DownloadKindsDecodeBundlesTexturesAndSounds) {
    enginetest::BundleBuilder b("remote.ab");
    b.Text("hello", "from afar");
    const auto bundleBytes = b.Bytes();
    peer.Put("/remote.ab", std::string(bundleBytes.begin(), bundleBytes.end()));
    const auto png = enginetest::BundleBuilder::Png(3, 5);
    peer.Put("/pic.png", std::string(png.begin(), png.end()));
    peer.Put("/not-a-pic.png", "garbage");
    peer.Put("/sound.ogg", "OggS....");

    auto bundleReq = WebRequestAssetBundle::GetAssetBundle(peer.url("/remote.ab"));
    bundleReq->SendWebRequest();
    ASSERT_TRUE(Pump(bundleReq));
    AssetBundle* bundle = bundleReq->handler<DownloadHandlerAssetBundle>()->assetBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("hello")->text(), "from afar");

    auto again = WebRequestAssetBundle::GetAssetBundle(peer.url("/remote.ab"));
    again->SendWebRequest();
    ASSERT_TRUE(Pump(again));
    EXPECT_TRUE(again->isNetworkError()) << "a bundle of that name is loaded already";
    EXPECT_NE(again->error().find("already loaded"), std::string::npos);
    bundle->Unload(true);

    b.WriteTo(folder.path() / "disk.ab");
    auto fromDisk =
        WebRequestAssetBundle::GetAssetBundle("file://" + (folder.path() / "disk.ab").string(), {}, 1);
    fromDisk->SendWebRequest();
    ASSERT_TRUE(Pump(fromDisk));
    EXPECT_NE(fromDisk->error().find("CRC Mismatch"), std::string::npos) << fromDisk->error();

    auto tex = WebRequestTexture::GetTexture(peer.url("/pic.png"), true);
    tex->SendWebRequest();
    ASSERT_TRUE(Pump(tex));
    Texture2D* t = tex->handler<DownloadHandlerTexture>()->texture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 5);
    EXPECT_FALSE(t->isReadable());

    auto bad = WebRequestTexture::GetTexture(peer.url("/not-a-pic.png"));
    bad->SendWebRequest();
    ASSERT_TRUE(Pump(bad));
    EXPECT_TRUE(bad->isNetworkError());
    EXPECT_EQ(bad->handler<DownloadHandlerTexture>()->texture(), nullptr);

    auto sound = WebRequestMultimedia::GetAudioClip(peer.url("/sound.ogg"));
    sound->SendWebRequest();
    ASSERT_TRUE(Pump(sound));
    ASSERT_NE(sound->handler<DownloadHandlerAudioClip>()->audioClip(), nullptr);
    EXPECT_EQ(sound->handler<DownloadHandlerAudioClip>()->audioClip()->bytes().size(), 8u);
}

} // namespace
