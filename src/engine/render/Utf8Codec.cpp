#include "engine/render/Utf8Codec.h"

namespace engine::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

std::size_t DecodeAt(std::string_view s, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        out = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        out = kReplacement;
        return 1;
    }
    if (i + length > s.size()) {
        out = kReplacement;
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!Continuation(b)) {
            out = kReplacement;
            return 1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        out = kReplacement;
        return 1;
    }
    out = cp;
    return length;
}

} // namespace engine::utf8
