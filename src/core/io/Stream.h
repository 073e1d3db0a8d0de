#pragma once
// A sequential byte stream with a position: the common face of files and memory that the copy,
// compression and package code read and write through.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Zor {

class Stream {
public:
    virtual ~Stream() = default;
    // Up to data.size() bytes from the position; 0 only at the end.
    virtual std::size_t Read(std::span<std::uint8_t> data) = 0;
    // All of data at the position, or an exception.
    virtual void Write(std::span<const std::uint8_t> data) = 0;
    virtual void Seek(std::int64_t position) = 0;
    virtual std::int64_t Position() const = 0;
    virtual std::int64_t Length() const = 0;
    virtual void Flush() {}

    // Reads exactly data.size() bytes; false when the stream ends first (what was read stays in data).
    bool ReadFully(std::span<std::uint8_t> data);
};

} // namespace Zor
