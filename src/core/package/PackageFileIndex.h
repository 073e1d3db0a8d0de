#pragma once
// One 20-byte record of the lua.pak index, little-endian: id (u64), crc32 (u32), dataOffset (i32),
// dataLen (i32).
#include <cstdint>

namespace Zor {

struct PackageFileIndex {
    static constexpr int kRecordSize = 20;

    std::uint64_t id = 0;    // the path hash of the stored file (a CRC-32 in 64 bits)
    std::uint32_t crc32 = 0; // CRC-32/MPEG-2 of the blob
    std::int32_t dataOffset = 0;
    std::int32_t dataLen = 0;

    void Write(std::uint8_t* out) const;
    static PackageFileIndex Read(const std::uint8_t* in);
    bool operator==(const PackageFileIndex&) const = default;
};

} // namespace Zor
