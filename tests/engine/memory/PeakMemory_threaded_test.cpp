// Peak memory of the bundle and image decoders, and where a large bundle decodes: a bundle of one
// large entry loaded through a bundle web request and through LoadFromMemoryAsync, and an image
// header that claims a huge size.
#include "AllocationCounter.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleDecode.h"
#include "engine/render/TextAsset.h"
#include "engine/render/Texture2D.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "engine/web/WebRequestSystem.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

namespace allocations = enginetest::allocations;

constexpr std::int64_t kEntry = 32 << 20;

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct LargeBundleTest : enginetest::EngineTest {
    std::filesystem::path file;
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> decoding{false};
    std::atomic<bool> offMainThread{false};
    std::atomic<bool> release{false};
    std::atomic<int> framesWhileDecoding{0};

    void SetUp() override {
        EngineTest::SetUp();
        file = folder.path() / "big.ab";
        enginetest::BundleBuilder b("big.ab");
        std::vector<std::uint8_t> content(static_cast<std::size_t>(kEntry));
        for (std::size_t i = 0; i < content.size(); ++i) {
            content[i] = static_cast<std::uint8_t>(i % 251);
        }
        b.Add("Big", "bytes", std::move(content));
        b.WriteTo(file);
        // The decoding thread waits until the frame loop has gone on for a few frames.
        BundleDecode::SetOwnThreadHook([this] {
            offMainThread = std::this_thread::get_id() != mainThread;
            decoding = true;
            const auto until = std::chrono::steady_clock::now() + 10s;
            while (framesWhileDecoding < 3 && !release && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(1ms);
            }
        });
    }
    void TearDown() override {
        BundleDecode::SetOwnThreadHook(nullptr);
        EngineTest::TearDown();
    }
    // Runs frames until `done` (bounded), counting those that ran while the bundle decoded.
    template <typename Done> bool Frames(Done done) {
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine->Step(0.016f);
            if (decoding) {
                ++framesWhileDecoding;
            }
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    static std::int64_t BigSize(AssetBundle* bundle) {
        auto* big = bundle ? bundle->LoadAsset<TextAsset>("Big") : nullptr;
        return big ? static_cast<std::int64_t>(big->bytes().size()) : -1;
    }
};

TEST_F(LargeBundleTest, ABundleRequestDecodesOnceOffTheMainThread) {
    allocations::ResetPeak();
    const std::int64_t before = allocations::Live();
    auto req = WebRequestAssetBundle::GetAssetBundle("file://" + file.string());
    req->SendWebRequest();
    ASSERT_TRUE(Frames([&] { return req->isDone(); }));
    const std::int64_t peak = allocations::Peak() - before;

    ASSERT_EQ(req->result(), WebRequest::Result::Success) << req->error();
    EXPECT_TRUE(offMainThread) << "decoded on a thread of its own";
    EXPECT_GE(framesWhileDecoding, 3) << "the frame loop went on meanwhile";
    EXPECT_GT(peak, kEntry);
    EXPECT_LT(peak, kEntry + kEntry / 2) << "one decoded copy at a time";
    EXPECT_EQ(BigSize(req->handler<DownloadHandlerAssetBundle>()->assetBundle()), kEntry);
}

TEST_F(LargeBundleTest, LoadFromMemoryAsyncDecodesOffTheMainThread) {
    auto bytes = ReadAll(file);
    allocations::ResetPeak();
    const std::int64_t before = allocations::Live();
    auto create = AssetBundle::LoadFromMemoryAsync(std::move(bytes));
    ASSERT_TRUE(Frames([&] { return create->isDone(); }));
    AssetBundle* bundle = create->assetBundle();
    const std::int64_t peak = allocations::Peak() - before;
    EXPECT_TRUE(offMainThread);
    EXPECT_GE(framesWhileDecoding, 3);
    EXPECT_LT(peak, kEntry + kEntry / 2);
    EXPECT_EQ(BigSize(bundle), kEntry);
}

TEST_F(LargeBundleTest, ARequestDisposedWhileItsBundleDecodesLeavesNothingBehind) {
    auto req = WebRequestAssetBundle::GetAssetBundle("file://" + file.string());
    req->SendWebRequest();
    ASSERT_TRUE(Frames([&] { return decoding.load(); }));
    EXPECT_FALSE(req->isDone());
    release = true;
    req->Dispose();
    EXPECT_TRUE(req->isNetworkError());
    EXPECT_EQ(req->error(), "Request aborted");
    EXPECT_EQ(WebRequestSystem::ActiveCount(), 0u);
    engine->Step(0.016f);
    EXPECT_EQ(AssetBundle::FindLoaded("big.ab"), nullptr);
}

// A PNG of one pixel whose header is made to claim `width` x `height`.
std::vector<std::uint8_t> PngClaiming(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = Texture2D(1, 1).EncodeToPNG();
    // The IHDR chunk: length at 8, type at 12, width and height at 16 and 20, CRC at 29.
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            png[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
        }
    };
    put(16, width);
    put(20, height);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= png[i];
        for (int k = 0; k < 8; ++k) {
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
    }
    put(29, ~crc);
    return png;
}

TEST(ImageLimitTest, AnImageAboveThePixelLimitIsRefusedBeforeItsPixelsAreAllocated) {
    Texture2D tex(2, 2);
    ASSERT_TRUE(tex.LoadImage(Texture2D(3, 3).EncodeToPNG()));
    struct Case {
        std::uint32_t width, height;
    } cases[] = {{4097, 4096}, {16000, 16000}, {100000, 1}};
    for (const auto& c : cases) {
        const auto png = PngClaiming(c.width, c.height);
        allocations::ResetPeak();
        const std::int64_t before = allocations::Live();
        EXPECT_FALSE(tex.LoadImage(png)) << c.width << " x " << c.height;
        EXPECT_LT(allocations::Peak() - before, 1 << 20) << c.width << " x " << c.height;
    }
    EXPECT_EQ(tex.width(), 3) << "the texture stays as it was";
}

} // namespace
