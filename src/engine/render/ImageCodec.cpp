#include "engine/render/ImageCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace engine::image {

namespace {

bool SizeAllowed(unsigned long width, unsigned long height) {
    return width > 0 && height > 0 && width <= static_cast<unsigned long>(kMaxSide) &&
           height <= static_cast<unsigned long>(kMaxSide) &&
           static_cast<long long>(width) * static_cast<long long>(height) <= kMaxPixels;
}

bool IsPng(std::span<const std::uint8_t> d) {
    return d.size() >= 8 && png_sig_cmp(d.data(), 0, 8) == 0;
}
bool IsJpeg(std::span<const std::uint8_t> d) {
    return d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF;
}

std::optional<Decoded> DecodePng(std::span<const std::uint8_t> data) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data.data(), data.size())) {
        return std::nullopt;
    }
    if (!SizeAllowed(img.width, img.height)) {
        png_image_free(&img);
        return std::nullopt;
    }
    img.format = PNG_FORMAT_RGBA;
    Decoded out;
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(img)); // bottom row first
    if (!png_image_finish_read(&img, nullptr, out.pixels.data(), stride, nullptr)) {
        png_image_free(&img);
        return std::nullopt;
    }
    return out;
}

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}
void JpegSilence(j_common_ptr, int) {}

// Decodes into a malloc'd RGB buffer, top row first. Kept free of C++ objects with destructors,
// since a libjpeg error jumps out of it.
unsigned char* DecodeJpegRgb(const std::uint8_t* bytes, std::size_t size, int* width, int* height) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilence;
    unsigned char* volatile rgb = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::free(rgb);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (!SizeAllowed(cinfo.image_width, cinfo.image_height) ||
        (cinfo.jpeg_color_space != JCS_GRAYSCALE && cinfo.jpeg_color_space != JCS_YCbCr &&
         cinfo.jpeg_color_space != JCS_RGB)) {
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const std::size_t rowBytes = static_cast<std::size_t>(cinfo.output_width) * 3;
    rgb = static_cast<unsigned char*>(std::malloc(rowBytes * cinfo.output_height));
    if (!rgb) {
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgb + rowBytes * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    *width = static_cast<int>(cinfo.output_width);
    *height = static_cast<int>(cinfo.output_height);
    jpeg_destroy_decompress(&cinfo);
    return rgb;
}

std::optional<Decoded> DecodeJpeg(std::span<const std::uint8_t> data) {
    int w = 0;
    int h = 0;
    unsigned char* rgb = DecodeJpegRgb(data.data(), data.size(), &w, &h);
    if (!rgb) {
        return std::nullopt;
    }
    Decoded out;
    out.width = w;
    out.height = h;
    out.jpeg = true;
    out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const unsigned char* src =
            rgb + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 3;
        Color32* dst = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) {
            dst[x] = Color32(src[3 * x], src[3 * x + 1], src[3 * x + 2], 255);
        }
    }
    std::free(rgb);
    return out;
}

} // namespace

std::optional<Decoded> Decode(std::span<const std::uint8_t> data) {
    if (IsPng(data)) {
        return DecodePng(data);
    }
    if (IsJpeg(data)) {
        return DecodeJpeg(data);
    }
    return std::nullopt;
}

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels, bool withAlpha) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(width);
    img.height = static_cast<png_uint_32>(height);
    img.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgb;
    const void* buffer = pixels.data();
    if (!withAlpha) {
        img.format = PNG_FORMAT_RGB;
        rgb.reserve(pixels.size() * 3);
        for (const Color32& c : pixels) {
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
        buffer = rgb.data();
    }
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(img));
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, buffer, stride, nullptr)) {
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, buffer, stride, nullptr)) {
        return {};
    }
    out.resize(size);
    return out;
}

} // namespace engine::image
