#pragma once
// One packet: the 15-byte big-endian header and the body.
//
//   offset 0  len     u32  whole packet in bytes, header included (15 + body length)
//          4  flag    u8   bits set by the scripts; 4 marks an enciphered body on the way out
//          5  cmd     u16  command; 1 and 2 are reserved inside the client for connect/disconnect
//          7  uin     u32  user number
//         11  roleId  u32  role number
//         15  body    len - 15 bytes
//
// Records are reused: decoding keeps the body array when it is large enough.
#include "base/LuaByteBuffer.h"

#include <cstdint>
#include <span>

namespace Zor {

struct NetworkMessage {
    static constexpr int HeaderSize = 15;

    std::uint32_t len = 0;
    std::uint8_t flag = 0;
    std::uint16_t cmd = 0;
    std::uint32_t uin = 0;
    std::uint32_t roleId = 0;
    LuaByteBuffer dataBuff;

    // Writes the header (with `len` as the caller set it) and the first dataBuff.Length bytes of
    // the body at `offset`, which advances by 15 + body length. When `buff` is too small it logs
    // an error and writes nothing.
    bool Encode(std::span<std::uint8_t> buff, int& offset) const;

    // Reads one packet at `offset`, which advances past it. A length field below 15, or one
    // that runs past the end of `buff`, is refused: false, nothing read, the record unchanged.
    bool Decode(std::span<const std::uint8_t> buff, int& offset);
};

} // namespace Zor
