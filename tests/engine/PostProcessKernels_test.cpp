// The post-processing kernels on CPU images: each pass on a few pixels, then the bloom and the
// blur chains the post-processing component runs, on a single bright pixel.
#include "RenderFixture.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace engine;

constexpr const char* kShader = "Hidden/ImageEffect/PostProcessEffect";

struct PostProcessKernelsTest : enginetest::RenderTest {
    Material* material = nullptr;

    void SetUp() override {
        RenderTest::SetUp();
        Graphics::Reset();
        material = ObjectStore::Create<Material>(Shader::Find(kShader));
    }
    void TearDown() override {
        Graphics::Reset();
        RenderTest::TearDown();
    }

    static RenderTexture* Make(int w, int h, const Color& fill = Color::black) {
        auto* t = ObjectStore::Create<RenderTexture>(w, h, 0);
        t->Fill(fill);
        return t;
    }

    // The bloom chain: prefilter into w x h, halvings down to `levels` levels, up-samples adding
    // each level back, a copy, and the combine onto `destination`; every work texture from the pool.
    void Bloom(RenderTexture* source, RenderTexture* destination, int w, int h, int levels, float threshold,
               float intensity) {
        material->SetFloat("_Threshold", threshold);
        material->SetFloat("_Intensity", intensity);
        RenderTexture* prefiltered = RenderTexture::GetTemporary(w, h);
        Graphics::Blit(source, prefiltered, material, 0);
        std::vector<RenderTexture*> down;
        RenderTexture* current = prefiltered;
        for (int k = 0; k < levels; ++k) {
            down.push_back(RenderTexture::GetTemporary(current->width() / 2, current->height() / 2));
            Graphics::Blit(current, down.back(), material, 1);
            current = down.back();
        }
        std::vector<RenderTexture*> up;
        for (int k = levels - 2; k >= 0; --k) {
            material->SetTexture("_BaseTex", down[static_cast<std::size_t>(k)]);
            up.push_back(RenderTexture::GetTemporary(down[static_cast<std::size_t>(k)]->width(),
                                                     down[static_cast<std::size_t>(k)]->height()));
            Graphics::Blit(current, up.back(), material, 2);
            current = up.back();
        }
        RenderTexture* final = RenderTexture::GetTemporary(current->width(), current->height());
        Graphics::Blit(current, final, material, 3);
        material->SetTexture("_BaseTex", source);
        Graphics::Blit(final, destination, material, 4);
        for (RenderTexture* t : down) {
            RenderTexture::ReleaseTemporary(t);
        }
        for (RenderTexture* t : up) {
            RenderTexture::ReleaseTemporary(t);
        }
        RenderTexture::ReleaseTemporary(final);
        RenderTexture::ReleaseTemporary(prefiltered);
    }

    // The blur chain: a reduced copy, `repeats` vertical and horizontal passes, the copy back.
    void Blur(RenderTexture* source, RenderTexture* destination, int scale, int repeats, float radius) {
        RenderTexture* a = RenderTexture::GetTemporary(source->width() / scale, source->height() / scale);
        RenderTexture* b = RenderTexture::GetTemporary(source->width() / scale, source->height() / scale);
        Graphics::Blit(source, a);
        for (int i = 0; i < repeats; ++i) {
            material->SetVector("_Offsets", {0, radius, 0, 0});
            Graphics::Blit(a, b, material, 6);
            material->SetVector("_Offsets", {radius, 0, 0, 0});
            Graphics::Blit(b, a, material, 6);
        }
        Graphics::Blit(a, destination);
        RenderTexture::ReleaseTemporary(a);
        RenderTexture::ReleaseTemporary(b);
    }
};

TEST_F(PostProcessKernelsTest, PrefilterKeepsOnlyTheBrightPartOfEachPixel) {
    RenderTexture* source = Make(2, 1);
    source->SetPixel(0, 0, Color(0.8f, 0.4f, 0, 1)); // below the threshold
    source->SetPixel(1, 0, Color(3, 1.5f, 0, 1));    // brightest channel 3
    RenderTexture* out = Make(2, 1);
    material->SetFloat("_Threshold", 1);
    Graphics::Blit(source, out, material, 0);
    EXPECT_EQ(out->GetPixel(0, 0), Color(0, 0, 0, 1));
    EXPECT_EQ(out->GetPixel(1, 0), Color(2, 1, 0, 1)); // c * (3 - 1) / 3
}

TEST_F(PostProcessKernelsTest, DownSampleAveragesTheSourcePixelsUnderEachPixel) {
    RenderTexture* source = Make(4, 4);
    source->SetPixel(0, 0, Color(4, 0, 0, 1));
    source->SetPixel(3, 3, Color(0, 8, 0, 1));
    RenderTexture* half = Make(2, 2);
    Graphics::Blit(source, half, material, 1);
    EXPECT_EQ(half->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(half->GetPixel(1, 1), Color(0, 2, 0, 1));
    EXPECT_EQ(half->GetPixel(1, 0), Color(0, 0, 0, 1));
    // An eighth: every one of the 8 x 8 pixels counts, so one bright pixel is never skipped.
    RenderTexture* big = Make(16, 16);
    big->SetPixel(13, 2, Color(64, 0, 0, 1));
    RenderTexture* small = Make(2, 2);
    Graphics::Blit(big, small, material, 1);
    EXPECT_EQ(small->GetPixel(1, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(small->GetPixel(0, 0), Color(0, 0, 0, 1));
}

TEST_F(PostProcessKernelsTest, UpSampleAddsATentOfTheSourceToTheBase) {
    RenderTexture* source = Make(3, 3);
    source->SetPixel(1, 1, Color(16, 0, 0, 1));
    RenderTexture* base = Make(3, 3, Color(0, 0, 1, 1));
    material->SetTexture("_BaseTex", base);
    RenderTexture* out = Make(3, 3);
    Graphics::Blit(source, out, material, 2);
    EXPECT_EQ(out->GetPixel(1, 1), Color(4, 0, 1, 1)); // centre weight 4/16
    EXPECT_EQ(out->GetPixel(0, 1), Color(2, 0, 1, 1)); // edge weight 2/16
    EXPECT_EQ(out->GetPixel(0, 0), Color(1, 0, 1, 1)); // corner weight 1/16
}

TEST_F(PostProcessKernelsTest, CombineAddsTheBloomTimesIntensityToTheBaseAndKeepsItsAlpha) {
    RenderTexture* bloom = Make(1, 1, Color(4, 2, 0, 1));
    RenderTexture* base = Make(1, 1, Color(0.5f, 0, 0, 0.25f));
    material->SetTexture("_BaseTex", base);
    material->SetFloat("_Intensity", 0.25f);
    RenderTexture* out = Make(1, 1);
    Graphics::Blit(bloom, out, material, 4);
    EXPECT_EQ(out->GetPixel(0, 0), Color(1.5f, 0.5f, 0, 0.25f));
}

TEST_F(PostProcessKernelsTest, RadialBlurAveragesTowardsTheCentre) {
    RenderTexture* source = Make(8, 1);
    source->SetPixel(4, 0, Color(8, 0, 0, 1));
    material->SetVector("_radialBlurCenter", {0.5625f, 0.5f, 0, 0}); // the bright pixel's centre
    RenderTexture* out = Make(8, 1);
    material->SetFloat("_radialBlurFactor", 0);
    Graphics::Blit(source, out, material, 5);
    EXPECT_EQ(out->GetPixel(4, 0), Color(8, 0, 0, 1)) << "factor 0 is a copy";
    EXPECT_EQ(out->GetPixel(3, 0), Color(0, 0, 0, 1));
    material->SetFloat("_radialBlurFactor", 0.1f);
    Graphics::Blit(source, out, material, 5);
    EXPECT_GT(out->GetPixel(3, 0).r, 0) << "a neighbour's samples walk into the bright pixel";
    EXPECT_EQ(out->GetPixel(0, 0), Color(0, 0, 0, 1));
    EXPECT_EQ(out->GetPixel(4, 0), Color(8, 0, 0, 1)) << "the centre samples only itself";
}

TEST_F(PostProcessKernelsTest, DirectionalBlurSpreadsAlongItsOffsetWithTheFiveWeights) {
    RenderTexture* source = Make(9, 3);
    source->SetPixel(4, 1, Color(1, 1, 1, 1));
    RenderTexture* out = Make(9, 3);
    material->SetVector("_Offsets", {1, 0, 0, 0});
    Graphics::Blit(source, out, material, 6);
    const std::array<float, 5> weights{0.0545f, 0.2442f, 0.4026f, 0.2442f, 0.0545f};
    for (int k = -2; k <= 2; ++k) {
        EXPECT_NEAR(out->GetPixel(4 + k, 1).r, weights[static_cast<std::size_t>(k + 2)], 1e-6) << k;
    }
    EXPECT_EQ(out->GetPixel(1, 1).r, 0);
    EXPECT_EQ(out->GetPixel(4, 0).r, 0) << "nothing across the offset";
    material->SetVector("_Offsets", {0, 0, 0, 0});
    Graphics::Blit(source, out, material, 6);
    EXPECT_NEAR(out->GetPixel(4, 1).r, 1, 1e-6) << "offset 0 is a copy";
}

TEST_F(PostProcessKernelsTest, EveryPassFromAndToEmptyAndOnePixelTexturesGivesFiniteValues) {
    // A bloom of a tiny screen halves its work textures down to nothing.
    RenderTexture* base = Make(1, 1, Color(0.5f, 0.5f, 0.5f, 1));
    material->SetTexture("_BaseTex", base);
    material->SetFloat("_Threshold", 0.1f);
    material->SetFloat("_Intensity", 1);
    material->SetFloat("_radialBlurFactor", 0.5f);
    material->SetVector("_Offsets", {1, 1, 0, 0});
    const struct {
        int sourceSize, destinationSize;
    } cases[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {3, 1}, {1, 3}};
    for (const auto& c : cases) {
        for (int pass = 0; pass <= 6; ++pass) {
            RenderTexture* source = Make(c.sourceSize, c.sourceSize, Color(2, 2, 2, 1));
            RenderTexture* destination = Make(c.destinationSize, c.destinationSize, Color(0.25f, 0, 0, 1));
            Graphics::Blit(source, destination, material, pass);
            for (const Color& p : destination->pixels()) {
                EXPECT_TRUE(std::isfinite(p.r) && std::isfinite(p.g) && std::isfinite(p.b) &&
                            std::isfinite(p.a))
                    << "pass " << pass << ", " << c.sourceSize << " -> " << c.destinationSize;
            }
            if (c.sourceSize == 0 && c.destinationSize == 1 && pass == 1) {
                EXPECT_EQ(destination->GetPixel(0, 0), Color(0, 0, 0, 0))
                    << "nothing to read: transparent black";
            }
        }
    }
}

TEST_F(PostProcessKernelsTest, BloomSpreadsASingleBrightPixelAndLeavesDarkPixelsDark) {
    const Color dark(0.2f, 0.2f, 0.2f, 1);
    RenderTexture* source = Make(128, 128, dark);
    source->SetPixel(20, 20, Color(40, 40, 40, 1));
    source->SetPixel(110, 100, Color(1, 1, 1, 1)); // bright on screen, but below the threshold
    RenderTexture* destination = Make(128, 128);
    const float threshold = std::pow((1.3f + 0.055f) / 1.055f, 2.4f); // 1.3 in linear space
    Graphics::SetTraceEnabled(true);
    Bloom(source, destination, 64, 64, 3, threshold, 0.25f);

    std::vector<std::array<int, 3>> passes; // pass, destination width, height
    for (const BlitRecord& r : Graphics::trace()) {
        EXPECT_TRUE(r.kernel) << r.pass;
        EXPECT_EQ(r.shader, kShader);
        passes.push_back({r.pass, r.destinationWidth, r.destinationHeight});
    }
    EXPECT_EQ(passes, (std::vector<std::array<int, 3>>{{0, 64, 64},
                                                       {1, 32, 32},
                                                       {1, 16, 16},
                                                       {1, 8, 8},
                                                       {2, 16, 16},
                                                       {2, 32, 32},
                                                       {3, 32, 32},
                                                       {4, 128, 128}}));
    EXPECT_NEAR(Graphics::trace()[0].properties.GetFloat(Shader::PropertyToID("_Threshold")), 1.8233f, 1e-4);

    EXPECT_GT(destination->GetPixel(20, 20).r, 40.0f);
    EXPECT_GT(destination->GetPixel(26, 20).r, dark.r) << "the glow reaches the neighbours";
    EXPECT_GT(destination->GetPixel(20, 14).g, dark.g);
    EXPECT_EQ(destination->GetPixel(120, 8), dark) << "far from the bright pixel nothing changes";
    EXPECT_EQ(destination->GetPixel(110, 100), Color(1, 1, 1, 1)) << "below the threshold nothing blooms";
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
}

TEST_F(PostProcessKernelsTest, BlurSpreadsASingleBrightPixelAndLeavesDarkPixelsDark) {
    RenderTexture* source = Make(32, 32);
    for (auto [x, y] : {std::pair{8, 8}, {9, 8}, {8, 9}, {9, 9}}) {
        source->SetPixel(x, y, Color(1, 1, 1, 1));
    }
    RenderTexture* destination = Make(32, 32);
    Blur(source, destination, 2, 2, 1);
    EXPECT_LT(destination->GetPixel(8, 8).r, 0.5f);
    EXPECT_GT(destination->GetPixel(5, 8).r, 0);
    EXPECT_GT(destination->GetPixel(8, 12).r, 0);
    EXPECT_EQ(destination->GetPixel(30, 30), Color(0, 0, 0, 1));
    EXPECT_EQ(destination->GetPixel(8, 28), Color(0, 0, 0, 1));
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);

    Blur(source, destination, 1, 2, 0);
    EXPECT_EQ(destination->GetPixel(8, 8), Color(1, 1, 1, 1)) << "radius 0 at full size blurs nothing";
    EXPECT_EQ(destination->GetPixel(7, 8), Color(0, 0, 0, 1));
}

} // namespace
