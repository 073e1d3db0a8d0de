#include "net/Connection.h"

namespace Zor {

namespace {

Connection::MessagePtr EventRecord(Connection::MessagePtr msg, std::uint16_t cmd) {
    msg->len = 0;
    msg->flag = 0;
    msg->cmd = cmd;
    msg->uin = 0;
    msg->roleId = 0;
    msg->dataBuff.Length = 0;
    return msg;
}

} // namespace

bool Connection::HasMessage() const {
    return !_messageSequence.Empty() || _disconnectHeld.load(std::memory_order_acquire);
}

Connection::MessagePtr Connection::PopMessage() {
    MessagePtr msg = _messageSequence.PopFront();
    if (msg) {
        OnInboundDrained();
        return msg;
    }
    // The held disconnect comes after every packet that was queued before it.
    if (_disconnectHeld.exchange(false, std::memory_order_acq_rel)) {
        return EventRecord(std::make_unique<NetworkMessage>(), CmdDisconnected);
    }
    return nullptr;
}

void Connection::RecycleMessage(MessagePtr msg) {
    if (msg) {
        _messageCache.PushBack(std::move(msg));
    }
}

Connection::SendBuffer Connection::AllocSendBuffer() {
    SendBuffer buffer = _sendByteBufferCache.PopFront();
    if (buffer.size() != SendBufferSize) {
        buffer.assign(SendBufferSize, 0);
    }
    return buffer;
}

Connection::MessagePtr Connection::AllocMessage() {
    MessagePtr msg = _messageCache.PopFront();
    return msg ? std::move(msg) : std::make_unique<NetworkMessage>();
}

void Connection::RecycleSendBuffer(SendBuffer buffer) {
    if (buffer.size() == SendBufferSize) {
        _sendByteBufferCache.PushBack(std::move(buffer));
    }
}

void Connection::OnConnect() {
    _messageSequence.PushBack(EventRecord(AllocMessage(), CmdConnected));
}

void Connection::OnReceiveMessage(MessagePtr msg) {
    _messageSequence.PushBack(std::move(msg));
}

void Connection::OnDisconnect() {
    if (_disconnectRaised || IsClosed()) {
        return;
    }
    _disconnectRaised = true;
    if (InboundFull()) {
        _disconnectHeld.store(true, std::memory_order_release);
    } else {
        _messageSequence.PushBack(EventRecord(AllocMessage(), CmdDisconnected));
    }
    Close();
}

} // namespace Zor
