// The screen effects of a camera: the switches and their components, the bloom's passes and work
// textures on real screens, the blur and the bloom on CPU images, the snapshot for panel
// backgrounds, and the divisors and sizes that must not break anything.
#include "FxFixture.h"
#include "core/components/ScreenResizeManager.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectStore.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "fx/post/BloomEffect.h"
#include "fx/post/BlurEffect.h"
#include "fx/post/PostProcessing.h"
#include "fx/post/RadialBlurEffect.h"

#include <limits>
#include <string>
#include <vector>

namespace fxtest {
namespace {

using engine::Graphics;
using engine::RenderTexture;
using Zor::PostProcessing;

struct PostProcessingTest : FxTest {
    void SetUp() override {
        FxTest::SetUp();
        engine::Screen::SetResolution(1280, 720);
        RenderTexture::ResetTemporaryStats();
        auto* go = engine::GameObject::Create("UICamera");
        camera = go->AddComponent<engine::Camera>();
        post = go->AddComponent<PostProcessing>();
    }
    void TearDown() override {
        Graphics::Reset();
        FxTest::TearDown();
    }
    void Frame() { engine->Step(0.1f); }
    static RenderTexture* Image(int w, int h) { return engine::ObjectStore::Create<RenderTexture>(w, h, 0); }
    // The passes of the post-processing shader in the trace, as "pass WxH->WxH".
    static std::vector<std::string> Passes() {
        std::vector<std::string> out;
        for (const engine::BlitRecord& r : Graphics::trace()) {
            out.push_back((r.shader.empty() ? "copy" : "pass " + std::to_string(r.pass)) + " " +
                          std::to_string(r.sourceWidth) + "x" + std::to_string(r.sourceHeight) + "->" +
                          std::to_string(r.destinationWidth) + "x" + std::to_string(r.destinationHeight));
        }
        return out;
    }
    engine::Camera* camera = nullptr;
    PostProcessing* post = nullptr;
};

TEST_F(PostProcessingTest, EnablingMakesTheThreeEffectsFromTheSwitches) {
    ASSERT_NE(camera->GetComponent<Zor::BloomEffect>(), nullptr);
    EXPECT_FALSE(post->bloom()->enabled());
    EXPECT_FALSE(post->blur()->enabled());
    EXPECT_FALSE(post->radialBlur()->enabled());
    post->_useBloom = true; // a field write: nothing until the switches are applied
    EXPECT_FALSE(post->bloom()->enabled());
    post->SetUseRadialBlur(true);
    EXPECT_TRUE(post->bloom()->enabled());
    EXPECT_TRUE(post->radialBlur()->enabled());
    post->SetEnabled(false);
    EXPECT_FALSE(post->bloom()->enabled());
    EXPECT_FALSE(post->radialBlur()->enabled());
    post->SetUseBlur(true); // stored only while disabled
    EXPECT_FALSE(post->blur()->enabled());
    post->SetEnabled(true);
    EXPECT_TRUE(post->blur()->enabled());
    EXPECT_EQ(post->commonMat(), post->commonMat());
    EXPECT_EQ(post->commonMat()->shader(), engine::Shader::Find(PostProcessing::kShaderName));
}

struct TraceCase {
    std::string name;
    int width, height;
    std::vector<std::string> passes;
    float samplerScale;
};

class BloomTrace : public PostProcessingTest, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(BloomTrace, PassesSizesAndPropertiesWithEveryWorkTextureReturned) {
    const TraceCase& c = GetParam();
    engine::Screen::SetResolution(c.width, c.height);
    post->SetUseBloom(true);
    Frame(); // the screen texture follows the new size
    Graphics::SetTraceEnabled(true);
    Graphics::ClearTrace();
    Frame();
    std::vector<std::string> passes;
    for (const std::string& p : Passes()) {
        if (p.starts_with("pass")) {
            passes.push_back(p);
        }
    }
    EXPECT_EQ(passes, c.passes);
    const engine::BlitRecord* prefilter = nullptr;
    for (const engine::BlitRecord& r : Graphics::trace()) {
        if (r.pass == 0 && !r.shader.empty()) {
            prefilter = &r;
        }
    }
    ASSERT_NE(prefilter, nullptr);
    EXPECT_NEAR(prefilter->properties.GetFloat(engine::Shader::PropertyToID("_BloomSamplerScale")),
                c.samplerScale, 5e-4);
    EXPECT_FLOAT_EQ(prefilter->properties.GetFloat(engine::Shader::PropertyToID("_Intensity")), 0.25f);
    EXPECT_FLOAT_EQ(prefilter->properties.GetFloat(engine::Shader::PropertyToID("_Threshold")),
                    engine::Mathf::GammaToLinearSpace(1.3f));
    // Only the camera's target stays out between frames.
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 1);
    post->SetUseBloom(false);
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BloomTrace,
    ::testing::Values(TraceCase{"Landscape1080",
                                1920,
                                1080,
                                {"pass 0 1920x1080->240x135", "pass 1 240x135->120x67",
                                 "pass 1 120x67->60x33", "pass 1 60x33->30x16", "pass 1 30x16->15x8",
                                 "pass 1 15x8->7x4", "pass 1 7x4->3x2", "pass 2 3x2->7x4", "pass 2 7x4->15x8",
                                 "pass 2 15x8->30x16", "pass 2 30x16->60x33", "pass 2 60x33->120x67",
                                 "pass 3 120x67->120x67", "pass 4 120x67->1920x1080"},
                                0.2884f},
                      TraceCase{"Landscape720",
                                1280,
                                720,
                                {"pass 0 1280x720->160x90", "pass 1 160x90->80x45", "pass 1 80x45->40x22",
                                 "pass 1 40x22->20x11", "pass 1 20x11->10x5", "pass 1 10x5->5x2",
                                 "pass 2 5x2->10x5", "pass 2 10x5->20x11", "pass 2 20x11->40x22",
                                 "pass 2 40x22->80x45", "pass 3 80x45->80x45", "pass 4 80x45->1280x720"},
                                0.4959f}),
    [](const auto& info) { return info.param.name; });

TEST_F(PostProcessingTest, ANegativeIntensityIsSentAsZero) {
    post->intensity = -1;
    RenderTexture* src = Image(64, 64);
    RenderTexture* dst = Image(64, 64);
    Graphics::SetTraceEnabled(true);
    post->bloom()->Bloom(src, dst);
    ASSERT_FALSE(Graphics::trace().empty());
    EXPECT_EQ(Graphics::trace().front().properties.GetFloat(engine::Shader::PropertyToID("_Intensity")),
              0.0f);
}

TEST_F(PostProcessingTest, TooSmallAScreenOrFactorCopiesInsteadOfBlooming) {
    RenderTexture* src = Image(6, 6);
    src->SetPixel(3, 3, engine::Color(5, 5, 5, 1));
    RenderTexture* dst = Image(6, 6);
    Graphics::SetTraceEnabled(true);
    engine::Screen::SetResolution(6, 6);
    post->bloom()->Bloom(src, dst);
    engine::Screen::SetResolution(1280, 720);
    for (float factor : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        post->renderTextureResolutoinFactor = factor;
        post->bloom()->Bloom(src, dst);
    }
    EXPECT_EQ(Passes(), (std::vector<std::string>(4, "copy 6x6->6x6")));
    EXPECT_EQ(dst->GetPixel(3, 3), engine::Color(5, 5, 5, 1));
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
}

// One bright pixel in a dark image.
RenderTexture* OneBrightPixel(int size, float value) {
    RenderTexture* image = engine::ObjectStore::Create<RenderTexture>(size, size, 0);
    image->Fill(engine::Color(0, 0, 0, 1));
    image->SetPixel(size / 2, size / 2, engine::Color(value, value, value, 1));
    return image;
}

TEST_F(PostProcessingTest, ABrightPixelSpreadsUnderTheBloomAndDarkImagesStayDark) {
    engine::Screen::SetResolution(64, 64);
    RenderTexture* src = OneBrightPixel(64, 20.0f);
    RenderTexture* dst = Image(64, 64);
    post->intensity = 1;
    post->bloom()->Bloom(src, dst);
    EXPECT_GT(dst->GetPixel(34, 32).r, 0.0f);
    EXPECT_GT(dst->GetPixel(32, 35).g, 0.0f);
    EXPECT_GE(dst->GetPixel(32, 32).r, 20.0f);
    EXPECT_LT(dst->GetPixel(0, 0).r, dst->GetPixel(34, 32).r);

    RenderTexture* dark = Image(64, 64);
    dark->Fill(engine::Color(0.5f, 0.5f, 0.5f, 1)); // under the threshold everywhere
    post->bloom()->Bloom(dark, dst);
    for (int y = 0; y < 64; y += 7) {
        for (int x = 0; x < 64; x += 7) {
            EXPECT_NEAR(dst->GetPixel(x, y).r, 0.5f, 1e-4) << x << "," << y;
        }
    }
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
}

TEST_F(PostProcessingTest, ABrightPixelSpreadsUnderTheBlurAndFarPixelsStayDark) {
    post->samplerScale = 1;
    post->samplerRadius = 1;
    post->blurNum = 2;
    RenderTexture* src = OneBrightPixel(16, 1.0f);
    RenderTexture* dst = Image(16, 16);
    post->blur()->OnRenderImage(src, dst);
    EXPECT_LT(dst->GetPixel(8, 8).r, 1.0f);
    EXPECT_GT(dst->GetPixel(8, 8).r, 0.0f);
    EXPECT_GT(dst->GetPixel(9, 8).r, 0.0f);
    EXPECT_GT(dst->GetPixel(8, 9).r, 0.0f);
    EXPECT_EQ(dst->GetPixel(0, 0).r, 0.0f);
    EXPECT_EQ(dst->GetPixel(15, 2).r, 0.0f);
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
}

TEST_F(PostProcessingTest, ADivisorBelowOneWorksAsOne) {
    RenderTexture* src = OneBrightPixel(16, 1.0f);
    RenderTexture* dst = Image(16, 16);
    for (int divisor : {0, -3, 100}) {
        post->samplerScale = divisor;
        RenderTexture::ResetTemporaryStats();
        post->blur()->OnRenderImage(src, dst);
        const auto& requests = RenderTexture::TemporaryStats().requests;
        ASSERT_EQ(requests.size(), 2u) << divisor;
        const int side = divisor == 100 ? 1 : 16;
        EXPECT_EQ(requests[0].width, side) << divisor;
        EXPECT_EQ(requests[0].height, side) << divisor;
    }
}

TEST_F(PostProcessingTest, WithoutRepetitionsTheBlurIsAPlainReduction) {
    post->blurNum = 0;
    Graphics::SetTraceEnabled(true);
    post->blur()->OnRenderImage(Image(32, 16), Image(32, 16));
    EXPECT_EQ(Passes(), (std::vector<std::string>{"copy 32x16->16x8", "copy 16x8->32x16"}));
}

TEST_F(PostProcessingTest, ASnapshotBlursIntoItsTextureAndLeavesTheFrameAsItWas) {
    post->samplerRadius = 1;
    Zor::BlurEffect* blur = post->blur();
    RenderTexture* snapshot = blur->renderTex();
    EXPECT_EQ(snapshot->width(), 1280);
    EXPECT_EQ(snapshot->format(), engine::RenderTextureFormat::RGB111110Float);
    post->SetUseBlur(true);
    blur->RequestSnapshot(false);
    RenderTexture* src = Image(1280, 720);
    src->Fill(engine::Color(0, 0, 0, 1));
    src->SetPixel(640, 360, engine::Color(1, 1, 1, 1));
    RenderTexture* dst = Image(1280, 720);
    blur->OnRenderImage(src, dst);
    EXPECT_EQ(dst->GetPixel(640, 360), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(dst->GetPixel(641, 360).r, 0.0f);
    EXPECT_GT(snapshot->GetPixel(640, 360).r, 0.0f);
    EXPECT_LT(snapshot->GetPixel(640, 360).r, 1.0f);
    EXPECT_FALSE(blur->renderTexDirty);
    EXPECT_FALSE(post->useBlur());
    EXPECT_FALSE(blur->enabled());
    // The texture keeps its first size.
    engine::Screen::SetResolution(640, 360);
    EXPECT_EQ(blur->renderTex(), snapshot);
    EXPECT_EQ(snapshot->width(), 1280);
}

TEST_F(PostProcessingTest, TheRadialBlurHandsItsCentreAndFactorToItsPass) {
    post->radialBlurCenterX = 0.25f;
    post->radialBlurFactor = 0.1f;
    Graphics::SetTraceEnabled(true);
    post->radialBlur()->OnRenderImage(Image(8, 8), Image(8, 8));
    ASSERT_EQ(Graphics::trace().size(), 1u);
    const engine::BlitRecord& r = Graphics::trace().front();
    EXPECT_EQ(r.pass, 5);
    EXPECT_EQ(r.properties.GetVector(engine::Shader::PropertyToID("_radialBlurCenter")),
              engine::Vector4(0.25f, 0.5f, 0, 0));
    EXPECT_FLOAT_EQ(r.properties.GetFloat(engine::Shader::PropertyToID("_radialBlurFactor")), 0.1f);
}

TEST_F(PostProcessingTest, TheBloomTargetFollowsScreenResizes) {
    auto* manager = engine::GameObject::Create("Screen")->AddComponent<Zor::ScreenResizeManager>();
    Frame();
    post->SetUseBloom(true);
    ASSERT_NE(post->bloom()->source(), nullptr);
    EXPECT_EQ(post->bloom()->source()->width(), 1280);
    EXPECT_EQ(post->bloom()->source()->format(), Zor::BloomEffect::SupportedHdrFormat());
    engine::Screen::SetResolution(1920, 1080);
    Frame();
    EXPECT_EQ(post->bloom()->source()->width(), 1920);
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 1);
    post->SetUseBloom(false);
    EXPECT_EQ(manager->resizeDelegate.Count(), 0u);
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
}

TEST_F(PostProcessingTest, WithoutTheElevenElevenTenFormatTheBloomTakesTheDefaultHdrOne) {
    RenderTexture::SetSupportedFormats(
        {engine::RenderTextureFormat::Default, engine::RenderTextureFormat::DefaultHDR});
    EXPECT_EQ(Zor::BloomEffect::SupportedHdrFormat(), engine::RenderTextureFormat::DefaultHDR);
    RenderTexture::SetSupportedFormats({});
    EXPECT_EQ(Zor::BloomEffect::SupportedHdrFormat(), engine::RenderTextureFormat::RGB111110Float);
}

} // namespace
} // namespace fxtest
