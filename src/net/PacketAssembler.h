#pragma once
// Reassembly of packets from a TCP byte stream.
//
// One buffer of 1 MiB per connection, allocated once, with a read offset: a receive writes into
// FreeSpace(), Commit() counts what arrived, Process() hands out every complete packet from the
// read offset on and moves the offset past it. The unprocessed bytes are moved to the front of
// the buffer only when the free space runs low (below CompactBelow) or the packet under way
// would not fit otherwise; once every byte is processed the buffer starts over at its front.
// A length field is read only when its 4 bytes are there, and a packet is handed out only when
// all of its bytes are. The spans handed out stay valid until the next FreeSpace().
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
    static constexpr int CompactBelow = 64 * 1024;

    enum class Status { NeedMore, Paused, BadLength };
    struct Result {
        Status status;
        std::uint32_t length; // the refused length field when status is BadLength
    };

    PacketAssembler();

    // Never empty after Process() reported NeedMore.
    std::span<std::uint8_t> FreeSpace();
    void Commit(int count) { end_ += count; }
    int LeftBytes() const { return end_ - begin_; }

    // `sink(std::span<const std::uint8_t> packet) -> bool`, called for each complete packet in order.
    template <typename Sink> Result Process(Sink&& sink) {
        Result result{Status::NeedMore, 0};
        while (end_ - begin_ >= 4) {
            const std::uint32_t len = PeekLength(begin_);
            if (len < HeaderSize || len > BufferSize) {
                result = {Status::BadLength, len};
                break;
            }
            if (static_cast<std::uint32_t>(end_ - begin_) < len) {
                break;
            }
            if (!sink(std::span<const std::uint8_t>(buffer_.get() + begin_, len))) {
                result = {Status::Paused, 0};
                break;
            }
            begin_ += static_cast<int>(len);
        }
        if (begin_ == end_) {
            begin_ = end_ = 0;
        }
        return result;
    }

private:
    std::uint32_t PeekLength(int offset) const;
    void Compact();

    std::unique_ptr<std::uint8_t[]> buffer_;
    int begin_ = 0; // the read offset: the first unprocessed byte
    int end_ = 0;   // one past the last byte received
};

} // namespace Zor
