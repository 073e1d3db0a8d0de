#include "world/BattleReportReader.h"

#include "net/Protocol.h"

namespace Zor {

BattleRecordRead BattleReportReader::Next(std::span<const std::uint8_t> bytes, int& offset,
                                          BattleRecord& record) {
    constexpr std::size_t kHeader = 8;
    if (offset < 0 || static_cast<std::size_t>(offset) > bytes.size() || bytes.size() > kMaxFileSize) {
        return BattleRecordRead::Truncated;
    }
    const std::size_t left = bytes.size() - static_cast<std::size_t>(offset);
    if (left == 0) {
        return BattleRecordRead::End;
    }
    if (left < kHeader) {
        return BattleRecordRead::Truncated;
    }
    int at = offset;
    const std::uint32_t command = Protocol::DecodeUInt32(bytes, at);
    const std::uint32_t length = Protocol::DecodeUInt32(bytes, at);
    if (length > left - kHeader) {
        return BattleRecordRead::Truncated;
    }
    record = {command, at, static_cast<int>(length)};
    offset = at + static_cast<int>(length);
    return BattleRecordRead::Record;
}

} // namespace Zor
