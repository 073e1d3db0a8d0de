// Reads arbitrary bytes as a battle report, record by record, copying every payload into one reused
// buffer as the replay does; a record the reader hands out must lie wholly inside the input.
#include "base/LuaByteBuffer.h"
#include "world/BattleReportReader.h"

#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Zor::LuaByteBuffer buffer(std::vector<std::uint8_t>(1024));
    const std::span<const std::uint8_t> bytes(data, size);
    int offset = 0;
    Zor::BattleRecord record;
    Zor::BattleRecordRead read;
    while ((read = Zor::BattleReportReader::Next(bytes, offset, record)) == Zor::BattleRecordRead::Record) {
        if (record.payloadOffset < 8 || record.payloadLength < 0 ||
            static_cast<std::size_t>(record.payloadOffset) + static_cast<std::size_t>(record.payloadLength) >
                size ||
            offset != record.payloadOffset + record.payloadLength) {
            __builtin_trap();
        }
        int at = record.payloadOffset;
        buffer.Copy(bytes, at, record.payloadLength);
    }
    if (read == Zor::BattleRecordRead::End && static_cast<std::size_t>(offset) != size) {
        __builtin_trap();
    }
    return 0;
}
