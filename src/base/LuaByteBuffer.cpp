#include "base/LuaByteBuffer.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace Zor {

LuaByteBuffer::LuaByteBuffer(std::vector<std::uint8_t> array) : buffer(std::move(array)) {
    if (buffer.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::length_error("LuaByteBuffer: array is too long for a 32-bit length");
    }
    Length = static_cast<int>(buffer.size());
}

void LuaByteBuffer::Copy(std::span<const std::uint8_t> buf, int& offset, int copyLen) {
    if (copyLen < 0 || offset < 0 ||
        static_cast<std::size_t>(offset) + static_cast<std::size_t>(copyLen) > buf.size()) {
        throw ByteBufferRangeError(
            engine::Format("LuaByteBuffer.Copy: {0} bytes at offset {1} are outside a source of {2} bytes",
                           copyLen, offset, buf.size()));
    }
    const auto count = static_cast<std::size_t>(copyLen);
    if (buffer.size() < count) {
        buffer = std::vector<std::uint8_t>(count);
    }
    std::copy_n(buf.begin() + offset, count, buffer.begin());
    Length = copyLen;
    offset += copyLen;
}

} // namespace Zor
