#pragma once
// CRC-32/MPEG-2: polynomial 0x04C11DB7, most significant bit first, initial value 0xFFFFFFFF,
// no reflection, no final exclusive-or. The checksum of the script package, the resource lists
// and the patches (not zlib's reflected CRC-32).
//
// Update() picks the fastest routine the processor has: carry-less multiply folding on x86-64
// with PCLMULQDQ, otherwise slicing by 16 over precomputed tables. Both give the result of the
// byte-at-a-time definition crc = table[(crc >> 24) ^ b] ^ (crc << 8).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Zor {

class Crc32Mpeg2 {
public:
    static constexpr std::uint32_t Polynomial = 0x04C11DB7u;
    static constexpr std::uint32_t Initial = 0xFFFFFFFFu;

    // Continues `crc` over `data`; start with Initial.
    static std::uint32_t Update(std::uint32_t crc, std::span<const std::uint8_t> data);
    static std::uint32_t Compute(std::span<const std::uint8_t> data) { return Update(Initial, data); }
    static std::uint32_t UpdateByte(std::uint32_t crc, std::uint8_t b) {
        return Table()[((crc >> 24) ^ b) & 0xFF] ^ (crc << 8);
    }

    // The individual routines, for tests and benchmarks.
    static std::uint32_t UpdateSliced(std::uint32_t crc, std::span<const std::uint8_t> data);
    static bool HasFolding();
    static std::uint32_t UpdateFolded(std::uint32_t crc, std::span<const std::uint8_t> data);

    // The byte table: entry i is i << 24 run through 8 rounds of shift-left-and-reduce.
    static const std::array<std::uint32_t, 256>& Table();
};

} // namespace Zor
