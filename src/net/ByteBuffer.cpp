#include "net/ByteBuffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Zor {

ByteBuffer::ByteBuffer() : stream_(InitialCapacity) {}

void ByteBuffer::Reserve(std::size_t size) {
    if (size > stream_.size()) {
        stream_.resize(std::max(size, stream_.size() * 2));
    }
}

void ByteBuffer::WriteByte(std::uint8_t v) {
    Reserve(static_cast<std::size_t>(position_) + 1);
    stream_[position_++] = v;
}

void ByteBuffer::WriteBytes(std::span<const std::uint8_t> v) {
    if (v.empty()) {
        return;
    }
    Reserve(static_cast<std::size_t>(position_) + v.size());
    std::memcpy(stream_.data() + position_, v.data(), v.size());
    position_ += static_cast<int>(v.size());
}

void ByteBuffer::SeekFromBegin(int offset) {
    if (offset < 0) {
        throw std::out_of_range("ByteBuffer:SeekFromBegin before the start");
    }
    Reserve(static_cast<std::size_t>(offset));
    position_ = offset;
}

} // namespace Zor
