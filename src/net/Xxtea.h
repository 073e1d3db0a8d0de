#pragma once
// The body cipher: a variant of XXTEA with a fixed six rounds whose right shifts propagate the
// sign bit (the words are shifted as signed 32-bit integers). Both ends of the game protocol
// use this variant; it is not interchangeable with published XXTEA.
//
// Data words and key words are little-endian; only the first 16 bytes of the key are used.
// A key shorter than 16 bytes is refused (the functions return -1 and change nothing).
#include "net/ByteBuffer.h"

#include <cstdint>
#include <span>

namespace Zor {

inline constexpr int XXTEA_KeySize = 16;

// Pads the content of `bb` from `offset` to its position with 1 to 8 bytes (zeros, the last
// one the pad count) and enciphers it in place. Returns the padded length, or -1 when the key
// is too short or `offset` lies past the content.
int XXTEA_En(ByteBuffer& bb, std::span<const std::uint8_t> key, int offset);

// Deciphers `src_len` bytes at `offset` in place. Returns the plain length, or -1 when the
// input is refused: a length that is 0 or not a multiple of 8, a range past the end of
// `bytes`, a short key, or a pad count of 0 or above 8 (the bytes are deciphered by then).
int XXTEA_De(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key, int offset, int src_len);

} // namespace Zor
