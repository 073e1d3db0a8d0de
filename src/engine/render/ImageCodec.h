#pragma once
// PNG (libpng) and JPEG (libjpeg) decoding to RGBA8 rows, bottom row first, and PNG encoding.
//
// An image is refused, from its header and before anything of its size is allocated, when a side
// is above kMaxSide or it has more than kMaxPixels pixels: a header may claim any size.
#include "engine/math/Color32.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::image {

inline constexpr int kMaxSide = 16384;
inline constexpr long long kMaxPixels = 4096LL * 4096; // 64 MiB of RGBA8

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
