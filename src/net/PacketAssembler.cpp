#include "net/PacketAssembler.h"

#include "net/Protocol.h"

#include <cstring>

namespace Zor {

PacketAssembler::PacketAssembler() : buffer_(std::make_unique_for_overwrite<std::uint8_t[]>(BufferSize)) {}

std::uint32_t PacketAssembler::PeekLength(int offset) const {
    return Protocol::PeekUInt32(std::span<const std::uint8_t>(buffer_.get(), end_), offset);
}

std::span<std::uint8_t> PacketAssembler::FreeSpace() {
    bool compact = BufferSize - end_ < CompactBelow;
    if (!compact && begin_ > 0 && end_ - begin_ >= 4) {
        // The packet under way must fit between the read offset and the end of the buffer.
        compact = PeekLength(begin_) > static_cast<std::uint32_t>(BufferSize - begin_);
    }
    if (compact) {
        Compact();
    }
    return {buffer_.get() + end_, std::size_t(BufferSize - end_)};
}

void PacketAssembler::Compact() {
    if (begin_ == 0) {
        return;
    }
    const int left = end_ - begin_;
    if (left > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, static_cast<std::size_t>(left));
    }
    begin_ = 0;
    end_ = left;
}

} // namespace Zor
