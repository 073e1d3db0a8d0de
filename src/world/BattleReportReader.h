#pragma once
// The records of a battle-report file: nothing but records, each a big-endian 32-bit command, a
// big-endian 32-bit payload length n and n payload bytes (the message body as the server sent it).
// The reader never reads past the end: a record whose header or payload is cut short is reported
// as such, never taken.
#include <cstdint>
#include <span>

namespace Zor {

struct BattleRecord {
    std::uint32_t command = 0;
    int payloadOffset = 0;
    int payloadLength = 0;
};

enum class BattleRecordRead {
    Record,    // `record` holds the next record; the offset is past it
    End,       // no bytes left
    Truncated, // fewer than 8 header bytes left, or a length running past the end; offset unchanged
};

class BattleReportReader {
public:
    // Files longer than this are not read (offsets are 32-bit).
    static constexpr std::size_t kMaxFileSize = 0x7FFFFFFF;

    static BattleRecordRead Next(std::span<const std::uint8_t> bytes, int& offset, BattleRecord& record);
};

} // namespace Zor
