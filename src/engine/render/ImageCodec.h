#pragma once
// PNG (libpng) and JPEG (libjpeg) decoding to RGBA8 rows, bottom row first, and PNG encoding.
#include "engine/math/Color32.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::image {

struct Decoded {
    int width = 0;
    int height = 0;
    bool jpeg = false;
    std::vector<Color32> pixels; // bottom row first
};

// Nothing when the bytes are neither a PNG nor a JPEG we can read.
std::optional<Decoded> Decode(std::span<const std::uint8_t> data);
// `pixels` bottom row first; `withAlpha` false writes RGB.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels, bool withAlpha);

} // namespace engine::image
