#pragma once
// Reassembly of packets from a TCP byte stream.
//
// One buffer of 1 MiB per connection, allocated once. The unprocessed bytes always start at
// index 0: a receive writes into FreeSpace(), Commit() counts what arrived, Process() hands out
// every complete packet and moves the rest of the bytes to the front. A length field is read
// only when its 4 bytes are there, and a packet is handed out only when all of its bytes are.
//
// A length below the 15-byte header or above the buffer can never be processed; Process()
// reports it as BadLength and the connection gives up (the stream cannot be resynchronised).
// A sink that cannot take a packet now (its ring is full) returns false: that packet and the
// ones after it stay buffered, Process() reports Paused, and a later Process() resumes there.
#include <cstdint>
#include <memory>
#include <span>

namespace Zor {

class PacketAssembler {
public:
    static constexpr int BufferSize = 1048576;
    static constexpr int HeaderSize = 15;

    enum class Status { NeedMore, Paused, BadLength };
    struct Result {
        Status status;
        std::uint32_t length; // the refused length field when status is BadLength
    };

    PacketAssembler();

    std::span<std::uint8_t> FreeSpace() {
        return {buffer_.get() + leftBytes_, std::size_t(BufferSize - leftBytes_)};
    }
    void Commit(int count) { leftBytes_ += count; }
    int LeftBytes() const { return leftBytes_; }

    // `sink(std::span<const std::uint8_t> packet) -> bool`, called for each complete packet in order.
    template <typename Sink> Result Process(Sink&& sink) {
        int offset = 0;
        Result result{Status::NeedMore, 0};
        while (leftBytes_ - offset >= 4) {
            const std::uint32_t len = PeekLength(offset);
            if (len < HeaderSize || len > BufferSize) {
                result = {Status::BadLength, len};
                break;
            }
            if (static_cast<std::uint32_t>(leftBytes_ - offset) < len) {
                break;
            }
            if (!sink(std::span<const std::uint8_t>(buffer_.get() + offset, len))) {
                result = {Status::Paused, 0};
                break;
            }
            offset += static_cast<int>(len);
        }
        Compact(offset);
        return result;
    }

private:
    std::uint32_t PeekLength(int offset) const;
    void Compact(int consumed);

    std::unique_ptr<std::uint8_t[]> buffer_;
    int leftBytes_ = 0;
};

} // namespace Zor
