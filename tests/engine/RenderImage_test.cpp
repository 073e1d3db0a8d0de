// Texture2D pixels, PNG and JPEG decoding (images written here with libpng and libjpeg) and PNG
// encoding.
#include "RenderFixture.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Texture2D.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// A PNG written top row first, as image files are: `rows[0]` is the top of the picture.
std::vector<std::uint8_t> WritePng(int w, int h, const std::vector<Color32>& topDown, bool alpha) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<std::uint8_t> raw;
    for (const Color32& c : topDown) {
        raw.insert(raw.end(), {c.r, c.g, c.b});
        if (alpha) {
            raw.push_back(c.a);
        }
    }
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&img, nullptr, &size, 0, raw.data(), 0, nullptr));
    std::vector<std::uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&img, out.data(), &size, 0, raw.data(), 0, nullptr));
    out.resize(size);
    return out;
}

// A JPEG at quality 95, top row first; `gray` writes one channel (the red one).
std::vector<std::uint8_t> WriteJpeg(int w, int h, const std::vector<Color32>& topDown, bool gray) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = gray ? 1 : 3;
    cinfo.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color32& c = topDown[static_cast<std::size_t>(y * w + x)];
            if (gray) {
                row[static_cast<std::size_t>(x)] = c.r;
            } else {
                row[static_cast<std::size_t>(3 * x)] = c.r;
                row[static_cast<std::size_t>(3 * x + 1)] = c.g;
                row[static_cast<std::size_t>(3 * x + 2)] = c.b;
            }
        }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<std::uint8_t> out(mem, mem + memSize);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return out;
}

const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 128};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kWhite{255, 255, 255, 255};

// 4 x 2: the top row red, the bottom row blue with the last pixel green.
std::vector<Color32> Picture() {
    return {kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kGreen};
}

bool Near(const Color& a, const Color32& b, int tolerance) {
    const Color32 c(a);
    return std::abs(c.r - b.r) <= tolerance && std::abs(c.g - b.g) <= tolerance &&
           std::abs(c.b - b.b) <= tolerance;
}

using ImageTest = enginetest::RenderTest;

} // namespace

TEST_F(ImageTest, LoadImageDecodesPngBottomRowFirst) {
    auto* tex = ObjectStore::Create<Texture2D>(2, 2);
    ASSERT_TRUE(tex->LoadImage(WritePng(4, 2, Picture(), true)));
    EXPECT_EQ(tex->width(), 4);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_EQ(tex->format(), TextureFormat::RGBA32);
    EXPECT_EQ(Color32(tex->GetPixel(0, 1)), kRed);   // top left
    EXPECT_EQ(Color32(tex->GetPixel(0, 0)), kBlue);  // bottom left, alpha kept
    EXPECT_EQ(Color32(tex->GetPixel(3, 0)), kGreen); // bottom right
    EXPECT_EQ(tex->uploadCount(), 1);
}

TEST_F(ImageTest, LoadImageOfRgbPngHasOpaqueAlpha) {
    auto* tex = ObjectStore::Create<Texture2D>(1, 1);
    ASSERT_TRUE(tex->LoadImage(WritePng(4, 2, Picture(), false)));
    EXPECT_EQ(Color32(tex->GetPixel(1, 0)), (Color32{0, 0, 255, 255}));
}

TEST_F(ImageTest, LoadImageDecodesJpeg) {
    struct Case {
        const char* name;
        bool gray;
        Color32 top;
        Color32 bottom;
    };
    const Case cases[] = {
        {"rgb", false, kRed, Color32{0, 0, 255, 255}},
        {"gray", true, kWhite, Color32{0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 16 x 16: the top half one colour, the bottom half another (whole 8 x 8 blocks).
        std::vector<Color32> px;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                px.push_back(y < 8 ? (c.gray ? kWhite : kRed) : (c.gray ? Color32{0, 0, 0, 255} : kBlue));
            }
        }
        auto* tex = ObjectStore::Create<Texture2D>(1, 1);
        ASSERT_TRUE(tex->LoadImage(WriteJpeg(16, 16, px, c.gray)));
        EXPECT_EQ(tex->width(), 16);
        EXPECT_EQ(tex->height(), 16);
        EXPECT_EQ(tex->format(), TextureFormat::RGB24);
        EXPECT_TRUE(Near(tex->GetPixel(4, 12), c.top, 8));
        EXPECT_TRUE(Near(tex->GetPixel(4, 3), c.bottom, 8));
        EXPECT_FLOAT_EQ(tex->GetPixel(4, 3).a, 1.0f);
    }
}

TEST_F(ImageTest, LoadImageRefusesWhatItCannotDecodeAndKeepsTheTexture) {
    const auto png = WritePng(4, 2, Picture(), true);
    const auto jpeg = WriteJpeg(16, 16, std::vector<Color32>(256, kRed), false);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", {png.begin(), png.begin() + 8}},
        {"truncated png", {png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)}},
        {"truncated jpeg", {jpeg.begin(), jpeg.begin() + 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* tex = ObjectStore::Create<Texture2D>(3, 3);
        tex->SetPixel(1, 1, Color::red);
        EXPECT_FALSE(tex->LoadImage(c.bytes));
        EXPECT_EQ(tex->width(), 3);
        EXPECT_EQ(Color32(tex->GetPixel(1, 1)), kRed);
        EXPECT_EQ(tex->uploadCount(), 0);
    }
}

TEST_F(ImageTest, AJpegWhoseHeaderClaimsMoreThanThePixelLimitIsRefused) {
    // A small JPEG whose frame header is made to claim 5000 x 4000: libjpeg would decode its short
    // data into a grey picture of that size.
    auto jpeg = WriteJpeg(16, 16, std::vector<Color32>(256, kRed), false);
    std::size_t sof = 2;
    while (sof + 9 < jpeg.size() && !(jpeg[sof] == 0xFF && jpeg[sof + 1] == 0xC0)) {
        ++sof;
    }
    ASSERT_LT(sof + 9, jpeg.size());
    jpeg[sof + 5] = 4000 >> 8;
    jpeg[sof + 6] = 4000 & 0xFF;
    jpeg[sof + 7] = 5000 >> 8;
    jpeg[sof + 8] = 5000 & 0xFF;
    auto* tex = ObjectStore::Create<Texture2D>(3, 3);
    EXPECT_FALSE(tex->LoadImage(jpeg));
    EXPECT_EQ(tex->width(), 3);
}

TEST_F(ImageTest, EncodeToPngRoundTripsPixelsAndOrientation) {
    auto* src = ObjectStore::Create<Texture2D>(3, 2);
    std::vector<Color32> px{kRed, kGreen, kBlue, Color32{1, 2, 3, 4}, kWhite, Color32{9, 8, 7, 0}};
    src->SetPixels32(px);
    auto* back = ObjectStore::Create<Texture2D>(1, 1);
    ASSERT_TRUE(back->LoadImage(src->EncodeToPNG()));
    EXPECT_EQ(back->GetPixels32(), px);
}

TEST_F(ImageTest, SetPixels32OfTheWrongSizeChangesNothing) {
    engine::LogCapture capture;
    auto* tex = ObjectStore::Create<Texture2D>(2, 2);
    tex->SetPixels32(std::vector<Color32>(3, kRed));
    EXPECT_EQ(tex->GetPixels32(), std::vector<Color32>(4));
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
}

TEST_F(ImageTest, GetPixelOutsideFollowsTheWrapMode) {
    auto* tex = ObjectStore::Create<Texture2D>(4, 1);
    for (int x = 0; x < 4; ++x) {
        tex->SetPixel(x, 0, Color(x / 255.0f, 0, 0, 1));
    }
    struct Case {
        TextureWrapMode mode;
        int x;
        int expected;
    };
    const Case cases[] = {
        {TextureWrapMode::Repeat, 5, 1},     {TextureWrapMode::Repeat, -1, 3},
        {TextureWrapMode::Clamp, 9, 3},      {TextureWrapMode::Clamp, -2, 0},
        {TextureWrapMode::Mirror, 4, 3},     {TextureWrapMode::Mirror, -1, 0},
        {TextureWrapMode::Mirror, 9, 1},     {TextureWrapMode::MirrorOnce, -2, 1},
        {TextureWrapMode::MirrorOnce, 7, 3},
    };
    for (const Case& c : cases) {
        tex->wrapMode = c.mode;
        EXPECT_EQ(Color32(tex->GetPixel(c.x, 0)).r, c.expected) << static_cast<int>(c.mode) << " x=" << c.x;
    }
}

TEST_F(ImageTest, FormatShapesWhatPixelsRead) {
    auto* rgb = ObjectStore::Create<Texture2D>(1, 1, TextureFormat::RGB24);
    rgb->SetPixel(0, 0, Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_FLOAT_EQ(rgb->GetPixel(0, 0).a, 1.0f);
    auto* alpha = ObjectStore::Create<Texture2D>(1, 1, TextureFormat::Alpha8);
    alpha->SetPixel(0, 0, Color(0.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Color32(alpha->GetPixel(0, 0)), (Color32{255, 255, 255, 128}));
}
