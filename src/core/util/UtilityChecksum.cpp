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

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The UTF-16 code units of UTF-8 text (surrogate pairs beyond the basic plane).
std::u16string CodeUnits(std::string_view str) {
    std::u16string units;
    units.reserve(str.size());
    std::size_t i = 0;
    while (i < str.size()) {
        std::uint32_t cp = NextCodePoint(str, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}

// "\" turned into "/", spaces and "/" trimmed at both ends (both ASCII, so UTF-8 text is safe).
std::string TrimmedPath(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    std::size_t first = p.find_first_not_of(" /");
    if (first == std::string::npos)
        return {};
    std::size_t last = p.find_last_not_of(" /");
    return p.substr(first, last - first + 1);
}

void LowerAscii(std::string& s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    }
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
    if (IsAscii(str))
        return Crc32Mpeg2::Compute({reinterpret_cast<const std::uint8_t*>(str.data()), str.size()});
    return GetCRC32(CodeUnits(str));
}

std::uint64_t Utility::RelativePathToHash(std::string_view path) {
    std::string p = TrimmedPath(path);
    if (IsAscii(p)) {
        LowerAscii(p);
        return GetCRC32(std::string_view(p));
    }
    // The hash sees code units, not UTF-8 bytes: the letters are lower-cased as units.
    std::u16string units = CodeUnits(p);
    for (char16_t& unit : units) {
        if ((unit >= u'A' && unit <= u'Z') || (unit >= u'\u00C0' && unit <= u'\u00DE' && unit != u'\u00D7'))
            unit = static_cast<char16_t>(unit + 0x20);
    }
    return GetCRC32(std::u16string_view(units));
}

std::uint64_t Utility::RelativePathToHashAsciiLowered(std::string_view path) {
    std::string p = TrimmedPath(path);
    LowerAscii(p);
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
