#include "net/Protocol.h"

#include <cassert>
#include <cstddef>

namespace Zor {

namespace {

bool Fits(std::size_t size, int offset, std::size_t width) {
    return offset >= 0 && static_cast<std::size_t>(offset) <= size && size - offset >= width;
}

} // namespace

bool Protocol::EncodeByte(std::uint8_t value, std::span<std::uint8_t> bytes, int& offset) {
    if (!Fits(bytes.size(), offset, 1)) {
        return false;
    }
    bytes[offset++] = value;
    return true;
}

bool Protocol::EncodeUInt16(std::uint16_t value, std::span<std::uint8_t> bytes, int& offset) {
    if (!Fits(bytes.size(), offset, 2)) {
        return false;
    }
    bytes[offset++] = static_cast<std::uint8_t>(value >> 8);
    bytes[offset++] = static_cast<std::uint8_t>(value);
    return true;
}

bool Protocol::EncodeUInt32(std::uint32_t value, std::span<std::uint8_t> bytes, int& offset) {
    if (!Fits(bytes.size(), offset, 4)) {
        return false;
    }
    bytes[offset++] = static_cast<std::uint8_t>(value >> 24);
    bytes[offset++] = static_cast<std::uint8_t>(value >> 16);
    bytes[offset++] = static_cast<std::uint8_t>(value >> 8);
    bytes[offset++] = static_cast<std::uint8_t>(value);
    return true;
}

std::uint8_t Protocol::DecodeByte(std::span<const std::uint8_t> bytes, int& offset) {
    assert(Fits(bytes.size(), offset, 1));
    return bytes[offset++];
}

std::uint16_t Protocol::DecodeUInt16(std::span<const std::uint8_t> bytes, int& offset) {
    assert(Fits(bytes.size(), offset, 2));
    const auto v = static_cast<std::uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
    offset += 2;
    return v;
}

std::uint32_t Protocol::DecodeUInt32(std::span<const std::uint8_t> bytes, int& offset) {
    assert(Fits(bytes.size(), offset, 4));
    const std::uint32_t v = std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
                            std::uint32_t{bytes[offset + 2]} << 8 | std::uint32_t{bytes[offset + 3]};
    offset += 4;
    return v;
}

} // namespace Zor
