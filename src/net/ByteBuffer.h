#pragma once
// A growable memory stream: the scratch space in which outgoing bodies are padded and
// enciphered. Writes go to the current position and extend the content; the underlying array
// starts at 1,024 bytes and may be longer than the content.
#include <cstdint>
#include <span>
#include <vector>

namespace Zor {

class ByteBuffer {
public:
    static constexpr int InitialCapacity = 1024;

    ByteBuffer();

    void WriteByte(std::uint8_t v);
    void WriteBytes(std::span<const std::uint8_t> v);
    // The whole underlying array (its size is the capacity, not the content length).
    std::span<std::uint8_t> GetBuffer() { return stream_; }
    std::span<const std::uint8_t> GetBuffer() const { return stream_; }
    // The current position, which is where the content written so far ends.
    int GetContentLength() const { return position_; }
    void SeekFromBegin(int offset);

private:
    void Reserve(std::size_t size);

    std::vector<std::uint8_t> stream_;
    int position_ = 0;
};

} // namespace Zor
