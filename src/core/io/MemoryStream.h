#pragma once
// A stream over a growable byte array in memory.
#include "core/io/Stream.h"

#include <vector>

namespace Zor {

class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> data) : _data(std::move(data)) {}

    std::size_t Read(std::span<std::uint8_t> data) override;
    void Write(std::span<const std::uint8_t> data) override;
    void Seek(std::int64_t position) override;
    std::int64_t Position() const override { return static_cast<std::int64_t>(_position); }
    std::int64_t Length() const override { return static_cast<std::int64_t>(_data.size()); }

    const std::vector<std::uint8_t>& data() const { return _data; }
    std::vector<std::uint8_t> Take() { return std::move(_data); }

private:
    std::vector<std::uint8_t> _data;
    std::size_t _position = 0;
};

} // namespace Zor
