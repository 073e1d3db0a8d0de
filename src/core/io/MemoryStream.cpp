#include "core/io/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Zor {

std::size_t MemoryStream::Read(std::span<std::uint8_t> data) {
    std::size_t n = _position >= _data.size() ? 0 : std::min(data.size(), _data.size() - _position);
    if (n > 0)
        std::memcpy(data.data(), _data.data() + _position, n);
    _position += n;
    return n;
}

void MemoryStream::Write(std::span<const std::uint8_t> data) {
    if (data.empty())
        return;
    if (_position + data.size() > _data.size())
        _data.resize(_position + data.size());
    std::memcpy(_data.data() + _position, data.data(), data.size());
    _position += data.size();
}

void MemoryStream::Seek(std::int64_t position) {
    if (position < 0)
        throw std::out_of_range("MemoryStream:Seek before the start");
    _position = static_cast<std::size_t>(position);
}

} // namespace Zor
