#include "net/PacketAssembler.h"

#include "net/Protocol.h"

#include <cstring>

namespace Zor {

PacketAssembler::PacketAssembler() : buffer_(std::make_unique_for_overwrite<std::uint8_t[]>(BufferSize)) {}

std::uint32_t PacketAssembler::PeekLength(int offset) const {
    return Protocol::PeekUInt32(std::span<const std::uint8_t>(buffer_.get(), leftBytes_), offset);
}

void PacketAssembler::Compact(int consumed) {
    if (consumed == 0) {
        return;
    }
    leftBytes_ -= consumed;
    if (leftBytes_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + consumed, leftBytes_);
    }
}

} // namespace Zor
