// Utility: CRC-32/MPEG-2 and the script package path hash.
#include "core/util/Crc32Mpeg2.h"
#include "core/util/Utility.h"

#include <algorithm>

namespace Zor {

namespace {

// Feeds one 16-bit code unit: a unit up to 0xFF is one byte, a larger unit two (high, low), so
// the table is never indexed beyond its 256 entries.
std::uint32_t FeedUnit(std::uint32_t crc, std::uint32_t unit) {
    if (unit > 0xFF)
        crc = Crc32Mpeg2::UpdateByte(crc, static_cast<std::uint8_t>(unit >> 8));
    return Crc32Mpeg2::UpdateByte(crc, static_cast<std::uint8_t>(unit));
}

// Decodes one UTF-8 sequence at s[i] and moves i past it; a malformed byte yields itself.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
    if (extra == 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return c;
    }
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++i;
        return c;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

} // namespace

std::uint32_t Utility::GetCRC32(std::span<const std::uint8_t> bytes) {
    return Crc32Mpeg2::Compute(bytes);
}

std::uint32_t Utility::GetCRC32(std::u16string_view str) {
    std::uint32_t crc = Crc32Mpeg2::Initial;
    for (char16_t unit : str)
        crc = FeedUnit(crc, unit);
    return crc;
}

std::uint32_t Utility::GetCRC32(std::string_view str) {
    // ASCII text, every path in practice, is its own code units.
    if (std::all_of(str.begin(), str.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return Crc32Mpeg2::Compute({reinterpret_cast<const std::uint8_t*>(str.data()), str.size()});
    std::uint32_t crc = Crc32Mpeg2::Initial;
    std::size_t i = 0;
    while (i < str.size()) {
        std::uint32_t cp = NextCodePoint(str, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            crc = FeedUnit(crc, 0xD800 + (cp >> 10));
            crc = FeedUnit(crc, 0xDC00 + (cp & 0x3FF));
        } else {
            crc = FeedUnit(crc, cp);
        }
    }
    return crc;
}

std::uint64_t Utility::RelativePathToHash(std::string_view path) {
    std::string p(path);
    for (char& c : p) {
        if (c == '\\')
            c = '/';
    }
    std::size_t first = p.find_first_not_of(" /");
    if (first == std::string::npos)
        return GetCRC32(std::string_view());
    std::size_t last = p.find_last_not_of(" /");
    p = p.substr(first, last - first + 1);
    for (char& c : p) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    }
    return GetCRC32(std::string_view(p));
}

std::uint64_t Utility::FullPathToHash(std::string_view filePath, std::string_view fileRoot) {
    // Only the leading root is removed: a folder deeper in the path that repeats the root's text
    // is part of the relative path.
    if (!fileRoot.empty() && filePath.starts_with(fileRoot))
        filePath.remove_prefix(fileRoot.size());
    return RelativePathToHash(filePath);
}

} // namespace Zor
