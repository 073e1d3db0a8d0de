#pragma once
// A connection to one game server: the hand-over of inbound packets between its transport and
// the main thread, in batches, through two single-producer, single-consumer rings of 1024 slots
// (1023 batches each), and the send buffers the main thread encodes packets into.
//
//   _messageSequence     transport -> main   batches of inbound packets, and the events
//   _messageCache        main -> transport   batches given back for reuse
//   _sendByteBufferCache main only           send buffers, reused
//
// A batch is the packets of one socket read (TCP) or one message (WebSocket), back to back as
// they came, or one event: connecting and disconnecting become records with the reserved
// commands 1 and 2. The main thread decodes each packet into one reused record as it takes it,
// so a packet costs the ring nothing: a batch is one push and one pop.
//
// Each ring has exactly one producer thread and one consumer thread. The transport side of a
// TCP connection runs on its strand; everything of a WebSocket connection runs on the main thread.
//
// Nothing is dropped. A transport stops reading while the ring is full or InboundByteLimit bytes
// are waiting, and resumes once the main thread has taken half of them. The disconnect event is
// never lost: when the ring is full it is held aside and handed out after the batches before it.
#include "net/NetworkMessage.h"

#include "base/RingBuffer.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Zor {

class Connection {
public:
    static constexpr int RingSlots = 1024;
    static constexpr int SendBufferSize = 524288;
    // Inbound bytes waiting for the main thread before the transport stops reading (one read,
    // at most one 1 MiB packet, may go past it).
    static constexpr std::size_t InboundByteLimit = 4 * 1024 * 1024;
    // The packets of one read go over in batches of about this many bytes (a larger packet
    // alone); a batch given back keeps no larger array than this.
    static constexpr std::size_t BatchBytes = 64 * 1024;
    static constexpr std::uint16_t CmdConnected = 1;
    static constexpr std::uint16_t CmdDisconnected = 2;

    using SendBuffer = std::vector<std::uint8_t>;

    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int GetId() const { return _id; }

    // Does nothing in every connection type (a WebSocket is driven by NetService::Pump).
    virtual void Update() {}
    // Sends bytes[offset, offset + len) as one packet, whole and in order with earlier sends.
    // The buffer comes back to the send-buffer ring.
    virtual void SendData(SendBuffer bytes, int offset, int len) = 0;
    // Closes without raising an event; later completions do nothing.
    virtual void Close() = 0;

    // Main thread.
    bool HasMessage() const;
    // The next inbound record, or null. It stays valid (and its body array the record's own)
    // until the next call.
    const NetworkMessage* NextMessage();
    SendBuffer AllocSendBuffer();
    // Gives back a buffer from AllocSendBuffer that was not handed to SendData.
    void ReturnSendBuffer(SendBuffer buffer) { RecycleSendBuffer(std::move(buffer)); }
    // Records waiting (the held disconnect not counted).
    int PendingMessages() const;
    // Inbound bytes the transport has handed over and the main thread has not finished with.
    std::size_t PendingBytes() const { return _pendingBytes.load(std::memory_order_acquire); }
    bool IsClosed() const { return _closed.load(std::memory_order_acquire); }

protected:
    explicit Connection(int id) : _id(id) {}

    // Transport side.
    // True while the ring is full or InboundByteLimit bytes are waiting: stop reading.
    bool InboundFull() const;
    void OnConnect();
    // Queues whole packets, back to back (`count` of them); the caller has checked
    // InboundFull() first (the transport pauses instead of pushing into a full ring).
    void OnReceivePackets(std::span<const std::uint8_t> packets, int count);
    // Queues the disconnect event once, then closes. Nothing after a Close() by the owner.
    void OnDisconnect();

    // Main thread, after a batch was finished: true once the waiting batches and bytes are half
    // drained, so that a paused transport reads again.
    bool HalfDrained() const;
    virtual void OnInboundDrained() {}

    // Main thread (both sides of this ring are).
    void RecycleSendBuffer(SendBuffer buffer);

    std::atomic<bool> _closed{false};

private:
    struct Batch {
        std::uint16_t event = 0; // CmdConnected or CmdDisconnected; 0 for packets
        int count = 0;
        std::vector<std::uint8_t> bytes;
    };
    using BatchPtr = std::unique_ptr<Batch>;

    BatchPtr AllocBatch();
    void Push(BatchPtr batch);
    void FinishBatch();
    const NetworkMessage& EventRecord(std::uint16_t cmd);

    const int _id;
    bool _disconnectRaised = false; // transport side only
    std::atomic<bool> _disconnectHeld{false};
    std::atomic<int> _pendingRecords{0};
    std::atomic<std::size_t> _pendingBytes{0};
    RingBuffer<BatchPtr> _messageSequence{RingSlots};
    RingBuffer<BatchPtr> _messageCache{RingSlots};
    RingBuffer<SendBuffer> _sendByteBufferCache{RingSlots};
    // Main thread only: the batch being read, the read position in it, the record handed out.
    BatchPtr _reading;
    std::size_t _readOffset = 0;
    int _readLeft = 0;
    NetworkMessage _record;
};

} // namespace Zor
