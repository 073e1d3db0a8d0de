#pragma once
// A connection to one game server: the hand-over of packets between its transport and the main
// thread through three single-producer, single-consumer rings of 1024 slots (1023 items each).
//
//   _messageSequence     transport -> main   inbound packets and the connect/disconnect events
//   _messageCache        main -> transport   packet records given back for reuse
//   _sendByteBufferCache transport -> main   send buffers given back after sending
//
// Each ring has exactly one producer thread and one consumer thread. The transport side of a
// TCP connection runs on its strand; everything of a WebSocket connection runs on the main thread.
//
// Connecting and disconnecting become records with the reserved commands 1 and 2. The
// disconnect event is never lost: when the inbound ring is full it is held aside and handed out
// after the packets before it. Packets themselves are never dropped either: a transport stops
// reading while the inbound ring is full and resumes when the main thread has made room.
#include "net/NetworkMessage.h"

#include "base/RingBuffer.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Zor {

class Connection {
public:
    static constexpr int RingSlots = 1024;
    static constexpr int SendBufferSize = 524288;
    static constexpr std::uint16_t CmdConnected = 1;
    static constexpr std::uint16_t CmdDisconnected = 2;

    using MessagePtr = std::unique_ptr<NetworkMessage>;
    using SendBuffer = std::vector<std::uint8_t>;

    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int GetId() const { return _id; }

    // Does nothing in every connection type (a WebSocket is driven by NetService::Pump).
    virtual void Update() {}
    // Sends bytes[offset, offset + len) as one packet, whole and in order with earlier sends.
    // The buffer is the operation's state and comes back through the send-buffer ring.
    virtual void SendData(SendBuffer bytes, int offset, int len) = 0;
    // Closes without raising an event; later completions do nothing.
    virtual void Close() = 0;

    // Main thread.
    bool HasMessage() const;
    MessagePtr PopMessage();
    void RecycleMessage(MessagePtr msg);
    SendBuffer AllocSendBuffer();
    // Gives back a buffer from AllocSendBuffer that was not handed to SendData.
    virtual void ReturnSendBuffer(SendBuffer buffer) { RecycleSendBuffer(std::move(buffer)); }

    // Records waiting in the inbound ring (the held disconnect not counted).
    int PendingMessages() const { return _messageSequence.Size(); }
    bool IsClosed() const { return _closed.load(std::memory_order_acquire); }

protected:
    explicit Connection(int id) : _id(id) {}

    // Transport side.
    MessagePtr AllocMessage();
    void RecycleSendBuffer(SendBuffer buffer);
    bool InboundFull() const { return _messageSequence.Full(); }
    void OnConnect();
    // Queues the record; the caller has checked InboundFull() first (the transport pauses
    // instead of pushing into a full ring).
    void OnReceiveMessage(MessagePtr msg);
    // Queues the disconnect event once, then closes. Nothing after a Close() by the owner.
    void OnDisconnect();

    // Main thread, after a record was taken from the inbound ring: room was made.
    virtual void OnInboundDrained() {}

    std::atomic<bool> _closed{false};

private:
    const int _id;
    bool _disconnectRaised = false; // transport side only
    std::atomic<bool> _disconnectHeld{false};
    RingBuffer<MessagePtr> _messageSequence{RingSlots};
    RingBuffer<MessagePtr> _messageCache{RingSlots};
    RingBuffer<SendBuffer> _sendByteBufferCache{RingSlots};
};

} // namespace Zor
