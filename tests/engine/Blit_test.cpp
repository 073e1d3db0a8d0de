// Graphics::Blit: the plain copy's resampling, the screen as a destination, kernels looked up by
// shader and pass, and the trace.
#include "RenderFixture.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct BlitTest : enginetest::RenderTest {
    void SetUp() override {
        RenderTest::SetUp();
        Graphics::Reset();
    }
    void TearDown() override {
        Graphics::Reset();
        RenderTest::TearDown();
    }
    static RenderTexture* Make(int w, int h) { return ObjectStore::Create<RenderTexture>(w, h, 0); }
    static Material* MaterialOf(const char* shader) {
        return ObjectStore::Create<Material>(Shader::Register(shader, 2, Shader::kTransparentQueue));
    }
};

TEST_F(BlitTest, PlainCopyAveragesTwoByTwoSourcePixelsOnAHalving) {
    RenderTexture* source = Make(4, 2);
    for (int x = 0; x < 4; ++x) {
        source->SetPixel(x, 0, Color(static_cast<float>(x), 0, 0, 1));
        source->SetPixel(x, 1, Color(static_cast<float>(x) + 4, 0, 1, 1));
    }
    RenderTexture* half = Make(2, 1);
    Graphics::Blit(source, half);
    EXPECT_EQ(half->GetPixel(0, 0), Color((0 + 1 + 4 + 5) / 4.0f, 0, 0.5f, 1));
    EXPECT_EQ(half->GetPixel(1, 0), Color((2 + 3 + 6 + 7) / 4.0f, 0, 0.5f, 1));
}

TEST_F(BlitTest, PlainCopyHoldsTheEdgesAndKeepsValuesAboveOne) {
    auto* source = ObjectStore::Create<Texture2D>(2, 1);
    source->SetPixel(0, 0, Color::red);
    source->SetPixel(1, 0, Color::blue);
    RenderTexture* wide = Make(4, 1);
    Graphics::Blit(source, wide);
    // Centres at u = 1/8, 3/8, 5/8, 7/8: the outer ones clamp to the edge texels, not wrap.
    EXPECT_EQ(wide->GetPixel(0, 0), Color::red);
    EXPECT_EQ(wide->GetPixel(1, 0), Color(0.75f, 0, 0.25f, 1));
    EXPECT_EQ(wide->GetPixel(3, 0), Color::blue);

    RenderTexture* hdr = Make(1, 1);
    hdr->SetPixel(0, 0, Color(8, 2, 0, 1));
    RenderTexture* copy = Make(1, 1);
    Graphics::Blit(hdr, copy);
    EXPECT_EQ(copy->GetPixel(0, 0), Color(8, 2, 0, 1));
}

TEST_F(BlitTest, NullDestinationIsTheScreenAndNullSourceIsTransparentBlack) {
    Screen::SetResolution(4, 2);
    RenderTexture* red = Make(1, 1);
    red->Fill(Color::red);
    Graphics::Blit(red, nullptr);
    RenderTexture* screen = RenderPipeline::screen();
    ASSERT_EQ(screen->width(), 4);
    EXPECT_EQ(screen->name(), "Screen");
    EXPECT_EQ(screen->format(), RenderTextureFormat::ARGBFloat);
    EXPECT_EQ(screen->GetPixel(3, 1), Color::red);
    Graphics::Blit(nullptr, screen);
    EXPECT_EQ(screen->GetPixel(3, 1), Color::clear);
}

TEST_F(BlitTest, MaterialPassRunsTheKernelOfItsShaderAndPassElseOfEveryPass) {
    Material* material = MaterialOf("Test/Passes");
    std::vector<int> ran;
    Graphics::RegisterKernel("Test/Passes", 1, [&](const BlitContext& c) {
        ran.push_back(10 + c.pass);
        c.destination->Fill(Color::green);
    });
    Graphics::RegisterKernel("Test/Passes", -1, [&](const BlitContext& c) { ran.push_back(c.pass); });
    RenderTexture* source = Make(2, 2);
    RenderTexture* destination = Make(2, 2);
    Graphics::Blit(source, destination, material, 1);
    Graphics::Blit(source, destination, material, 0);
    EXPECT_EQ(ran, (std::vector<int>{11, 0}));
    EXPECT_EQ(destination->GetPixel(0, 0), Color::green);
}

TEST_F(BlitTest, TraceRecordsEachBlitWithTheMaterialValuesOfItsTimeAndShowsAMissingKernel) {
    Material* material = MaterialOf("Test/NoKernel");
    material->SetFloat("_Amount", 2);
    RenderTexture* source = Make(4, 4);
    source->Fill(Color::white);
    auto* destination = ObjectStore::Create<RenderTexture>(2, 2, 0, RenderTextureFormat::RGB111110Float);
    Graphics::Blit(source, destination, material, 3); // not traced yet
    EXPECT_TRUE(Graphics::trace().empty());

    Graphics::SetTraceEnabled(true);
    Graphics::Blit(source, destination, material, 3);
    material->SetFloat("_Amount", 5);
    Graphics::Blit(source, destination);
    ASSERT_EQ(Graphics::trace().size(), 2u);
    const BlitRecord& pass = Graphics::trace()[0];
    EXPECT_EQ(pass.shader, "Test/NoKernel");
    EXPECT_EQ(pass.pass, 3);
    EXPECT_EQ(pass.sourceWidth, 4);
    EXPECT_EQ(pass.destinationHeight, 2);
    EXPECT_EQ(pass.destinationFormat, RenderTextureFormat::RGB111110Float);
    EXPECT_FLOAT_EQ(pass.properties.GetFloat(Shader::PropertyToID("_Amount")), 2);
    EXPECT_FALSE(pass.kernel) << "no kernel: the plain copy stood in";
    EXPECT_EQ(destination->GetPixel(1, 1), Color::white);
    const BlitRecord& copy = Graphics::trace()[1];
    EXPECT_EQ(copy.shader, "");
    EXPECT_EQ(copy.pass, -1);

    Graphics::ClearTrace();
    EXPECT_TRUE(Graphics::trace().empty());
}

TEST_F(BlitTest, APassReadingWhatItWritesReadsTheImageFromBefore) {
    Material* material = MaterialOf("Test/Shift");
    // Each pixel takes its left neighbour: read in place it would smear the first pixel along.
    Graphics::RegisterKernel("Test/Shift", -1, [](const BlitContext& c) {
        const auto* source = static_cast<const RenderTexture*>(c.source);
        for (int x = 0; x < c.destination->width(); ++x) {
            c.destination->SetPixel(x, 0, source->GetPixel(x - 1, 0));
        }
    });
    RenderTexture* image = Make(3, 1);
    image->SetPixel(0, 0, Color::red);
    image->SetPixel(1, 0, Color::green);
    image->SetPixel(2, 0, Color::blue);
    Graphics::Blit(image, image, material, 0);
    EXPECT_EQ(image->GetPixel(1, 0), Color::red);
    EXPECT_EQ(image->GetPixel(2, 0), Color::green);
}

TEST_F(BlitTest, ResetKeepsOnlyTheBuiltInKernels) {
    Material* material = MaterialOf("Test/Gone");
    Graphics::RegisterKernel("Test/Gone", -1, [](const BlitContext&) {});
    Graphics::SetTraceEnabled(true);
    Graphics::Reset();
    Graphics::SetTraceEnabled(true);
    RenderTexture* a = Make(1, 1);
    Graphics::Blit(a, a, material, 0);
    Graphics::Blit(a, a, ObjectStore::Create<Material>(Shader::Find("Hidden/ImageEffect/PostProcessEffect")),
                   3);
    ASSERT_EQ(Graphics::trace().size(), 2u);
    EXPECT_FALSE(Graphics::trace()[0].kernel);
    EXPECT_TRUE(Graphics::trace()[1].kernel);
}

} // namespace
