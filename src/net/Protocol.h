#pragma once
// Big-endian codecs of the packet header fields.
//
// Every function works on a byte range and an offset into it. The encoders return false and
// write nothing when the value does not fit; the decoders require the bytes to be there (the
// callers check the length first: the reassembler, the packet decoder, the replay reader).
#include <cstdint>
#include <span>

namespace Zor {

class Protocol {
public:
    static bool EncodeByte(std::uint8_t value, std::span<std::uint8_t> bytes, int& offset);
    static bool EncodeUInt16(std::uint16_t value, std::span<std::uint8_t> bytes, int& offset);
    static bool EncodeUInt32(std::uint32_t value, std::span<std::uint8_t> bytes, int& offset);

    static std::uint8_t DecodeByte(std::span<const std::uint8_t> bytes, int& offset);
    static std::uint16_t DecodeUInt16(std::span<const std::uint8_t> bytes, int& offset);
    static std::uint32_t DecodeUInt32(std::span<const std::uint8_t> bytes, int& offset);
    // The length peek: reads at `offset` without moving it. (A C++ overload of DecodeUInt32 by
    // value would be ambiguous with the moving one, hence its own name.)
    static std::uint32_t PeekUInt32(std::span<const std::uint8_t> bytes, const int offset) {
        int at = offset;
        return DecodeUInt32(bytes, at);
    }
};

} // namespace Zor
