// What render textures give out: PNG bytes of their float pixels, filled rectangles, and the
// format support query tests inject.
#include "RenderFixture.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct RenderTextureOutputTest : enginetest::RenderTest {
    void TearDown() override {
        RenderTexture::SetSupportedFormats({});
        RenderTest::TearDown();
    }
};

TEST_F(RenderTextureOutputTest, PngHoldsThePixelsClampedToBytesAndTheTextureKeepsItsHdrValues) {
    auto* texture = ObjectStore::Create<RenderTexture>(3, 2, 0);
    texture->SetPixel(0, 0, Color(3, -1, 0.2f, 1)); // bottom left
    texture->SetPixel(2, 1, Color(0, 1, 0, 0.6f));  // top right
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    const auto decoded = image::Decode(png);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 3);
    ASSERT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixels[0], Color32(255, 0, 51, 255));
    EXPECT_EQ(decoded->pixels[5], Color32(0, 255, 0, 153));
    EXPECT_EQ(decoded->pixels[1], Color32(0, 0, 0, 0));
    EXPECT_EQ(texture->GetPixel(0, 0), Color(3, -1, 0.2f, 1));

    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(Color32(back.GetPixel(2, 1)), Color32(0, 255, 0, 153)) << "the top row stays on top";

    EXPECT_TRUE(ObjectStore::Create<RenderTexture>(0, 4, 0)->EncodeToPNG().empty());
}

TEST_F(RenderTextureOutputTest, FillRectFillsOnlyThePartInsideTheTexture) {
    auto* texture = ObjectStore::Create<RenderTexture>(4, 3, 0);
    texture->FillRect(RectInt(-1, 1, 3, 5), Color(1, 0, 0, 1));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool inside = x < 2 && y >= 1;
            EXPECT_EQ(texture->GetPixel(x, y), inside ? Color(1, 0, 0, 1) : Color()) << x << ", " << y;
        }
    }
    texture->FillRect(RectInt(5, 5, 2, 2), Color(0, 1, 0, 1));
    texture->FillRect(RectInt(1, 1, -2, 2), Color(0, 1, 0, 1));
    EXPECT_EQ(texture->GetPixel(0, 1), Color(1, 0, 0, 1)) << "rectangles outside or negative fill nothing";
}

TEST_F(RenderTextureOutputTest, EveryFormatIsSupportedUnlessTestsNameTheSupportedOnes) {
    EXPECT_TRUE(RenderTexture::SupportsFormat(RenderTextureFormat::RGB111110Float));
    RenderTexture::SetSupportedFormats({RenderTextureFormat::ARGB32, RenderTextureFormat::Default});
    EXPECT_TRUE(RenderTexture::SupportsFormat(RenderTextureFormat::ARGB32));
    EXPECT_FALSE(RenderTexture::SupportsFormat(RenderTextureFormat::DefaultHDR));
    EXPECT_FALSE(RenderTexture::SupportsFormat(RenderTextureFormat::RGB111110Float));
    RenderTexture::SetSupportedFormats({});
    EXPECT_TRUE(RenderTexture::SupportsFormat(RenderTextureFormat::DefaultHDR));
}

} // namespace
