// Render textures as float images and the temporary pool.
#include "RenderFixture.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {
using RenderTextureTest = enginetest::RenderTest;
using Request = RenderTexture::Request;
} // namespace

TEST_F(RenderTextureTest, PixelsStartBlackAndClampOutside) {
    auto* rt = ObjectStore::Create<RenderTexture>(4, 2, 24, RenderTextureFormat::DefaultHDR);
    EXPECT_EQ(rt->GetPixel(3, 1), Color(0, 0, 0, 0));
    rt->SetPixel(3, 1, Color(2.5f, 0, 0, 1)); // HDR values are kept
    EXPECT_FLOAT_EQ(rt->GetPixel(10, 10).r, 2.5f);
    rt->Fill(Color::white);
    EXPECT_EQ(rt->pixels().size(), 8u);
    EXPECT_EQ(rt->GetPixel(-1, -1), Color::white);
    EXPECT_EQ(rt->depth(), 24);
}

TEST_F(RenderTextureTest, PoolReusesOnlyAMatchingReleasedTexture) {
    RenderTexture* a = RenderTexture::GetTemporary(64, 32);
    RenderTexture* b = RenderTexture::GetTemporary(64, 32);
    EXPECT_NE(a, b) << "a texture that is out is never handed out twice";
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32), a);

    RenderTexture::ReleaseTemporary(b);
    struct Case {
        const char* what;
        int w, h, depth;
        RenderTextureFormat format;
    };
    const Case misses[] = {
        {"other width", 32, 32, 0, RenderTextureFormat::Default},
        {"other depth", 64, 32, 16, RenderTextureFormat::Default},
        {"other format", 64, 32, 0, RenderTextureFormat::RGB111110Float},
    };
    for (const Case& c : misses) {
        RenderTexture* t = RenderTexture::GetTemporary(c.w, c.h, c.depth, c.format);
        EXPECT_NE(t, b) << c.what;
        EXPECT_EQ(t->width(), c.w);
        EXPECT_EQ(t->format(), c.format);
    }
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32), b);
}

TEST_F(RenderTextureTest, StatsCountLivePeakAndEveryRequest) {
    RenderTexture* p = RenderTexture::GetTemporary(100, 50);
    RenderTexture* d1 = RenderTexture::GetTemporary(50, 25, 0, RenderTextureFormat::ARGB32);
    RenderTexture* d2 = RenderTexture::GetTemporary(25, 12, 0, RenderTextureFormat::ARGB32);
    RenderTexture::ReleaseTemporary(d1);
    RenderTexture* f = RenderTexture::GetTemporary(25, 12, 0, RenderTextureFormat::ARGB32);
    const auto& s = RenderTexture::TemporaryStats();
    EXPECT_EQ(s.live, 3);
    EXPECT_EQ(s.peak, 3);
    for (RenderTexture* t : {p, d2, f}) {
        RenderTexture::ReleaseTemporary(t);
    }
    EXPECT_EQ(s.live, 0);
    EXPECT_EQ(s.peak, 3);
    const std::vector<Request> expected{
        {100, 50, 0, RenderTextureFormat::Default},
        {50, 25, 0, RenderTextureFormat::ARGB32},
        {25, 12, 0, RenderTextureFormat::ARGB32},
        {25, 12, 0, RenderTextureFormat::ARGB32},
    };
    EXPECT_EQ(s.requests, expected);
    RenderTexture::ResetTemporaryStats();
    EXPECT_TRUE(RenderTexture::TemporaryStats().requests.empty());
}

TEST_F(RenderTextureTest, ReleasingWhatIsNotOutIsRefused) {
    LogCapture capture;
    RenderTexture::ReleaseTemporary(nullptr);
    EXPECT_EQ(capture.Count(LogType::Error), 0u);

    auto* own = ObjectStore::Create<RenderTexture>(8, 8, 0);
    RenderTexture::ReleaseTemporary(own);
    RenderTexture* t = RenderTexture::GetTemporary(8, 8);
    EXPECT_NE(t, own) << "a texture made outside the pool never joins it";
    RenderTexture::ReleaseTemporary(t);
    RenderTexture::ReleaseTemporary(t); // twice
    EXPECT_EQ(capture.Count(LogType::Error), 2u);
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8), t);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), t) << "released once, handed out once";
}

TEST_F(RenderTextureTest, ReleaseUnusedDestroysOnlyReleasedTextures) {
    RenderTexture* out = RenderTexture::GetTemporary(4, 4);
    RenderTexture* back = RenderTexture::GetTemporary(4, 4);
    RenderTexture::ReleaseTemporary(back);
    Ref<RenderTexture> outRef(out);
    Ref<RenderTexture> backRef(back);
    RenderTexture::ReleaseUnusedTemporaries();
    EXPECT_TRUE(outRef);
    EXPECT_FALSE(backRef);
}
