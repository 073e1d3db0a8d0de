#include "net/Connection.h"

#include <cstring>

namespace Zor {

bool Connection::HasMessage() const {
    return _readLeft > 0 || !_messageSequence.Empty() || _disconnectHeld.load(std::memory_order_acquire);
}

const NetworkMessage* Connection::NextMessage() {
    for (;;) {
        if (_readLeft > 0) {
            --_readLeft;
            if (_reading->event != 0) {
                return &EventRecord(_reading->event);
            }
            int offset = static_cast<int>(_readOffset);
            _record.Decode(_reading->bytes, offset);
            _readOffset = static_cast<std::size_t>(offset);
            return &_record;
        }
        if (_reading) {
            FinishBatch();
        }
        _reading = _messageSequence.PopFront();
        if (!_reading) {
            break;
        }
        _readOffset = 0;
        _readLeft = _reading->count;
        _pendingRecords.fetch_sub(_reading->count, std::memory_order_relaxed);
    }
    // The held disconnect comes after every batch that was queued before it.
    if (_disconnectHeld.exchange(false, std::memory_order_acq_rel)) {
        return &EventRecord(CmdDisconnected);
    }
    return nullptr;
}

const NetworkMessage& Connection::EventRecord(std::uint16_t cmd) {
    _record.len = 0;
    _record.flag = 0;
    _record.cmd = cmd;
    _record.uin = 0;
    _record.roleId = 0;
    _record.dataBuff.Length = 0;
    return _record;
}

void Connection::FinishBatch() {
    _pendingBytes.fetch_sub(_reading->bytes.size(), std::memory_order_acq_rel);
    if (_reading->bytes.capacity() > BatchBytes) {
        _reading->bytes = {}; // a cached batch keeps no more than an ordinary one
    }
    // A full cache frees the batch with the ring's warning; that loses nothing but an allocation.
    _messageCache.PushBack(std::move(_reading));
    _reading.reset();
    OnInboundDrained();
}

int Connection::PendingMessages() const {
    return _pendingRecords.load(std::memory_order_relaxed) + _readLeft;
}

bool Connection::InboundFull() const {
    return _messageSequence.Full() || _pendingBytes.load(std::memory_order_acquire) >= InboundByteLimit;
}

bool Connection::HalfDrained() const {
    return _messageSequence.Size() <= RingSlots / 2 &&
           _pendingBytes.load(std::memory_order_acquire) <= InboundByteLimit / 2;
}

Connection::SendBuffer Connection::AllocSendBuffer() {
    SendBuffer buffer = _sendByteBufferCache.PopFront();
    if (buffer.size() != SendBufferSize) {
        buffer.assign(SendBufferSize, 0);
    }
    return buffer;
}

void Connection::RecycleSendBuffer(SendBuffer buffer) {
    if (buffer.size() == SendBufferSize) {
        _sendByteBufferCache.PushBack(std::move(buffer));
    }
}

Connection::BatchPtr Connection::AllocBatch() {
    BatchPtr batch = _messageCache.PopFront();
    return batch ? std::move(batch) : std::make_unique<Batch>();
}

void Connection::Push(BatchPtr batch) {
    const int count = batch->count;
    _pendingBytes.fetch_add(batch->bytes.size(), std::memory_order_acq_rel);
    _pendingRecords.fetch_add(count, std::memory_order_relaxed);
    _messageSequence.PushBack(std::move(batch));
}

void Connection::OnConnect() {
    BatchPtr batch = AllocBatch();
    batch->event = CmdConnected;
    batch->count = 1;
    batch->bytes.clear();
    Push(std::move(batch));
}

void Connection::OnReceivePackets(std::span<const std::uint8_t> packets, int count) {
    BatchPtr batch = AllocBatch();
    batch->event = 0;
    batch->count = count;
    batch->bytes.assign(packets.begin(), packets.end());
    Push(std::move(batch));
}

void Connection::OnDisconnect() {
    if (_disconnectRaised || IsClosed()) {
        return;
    }
    _disconnectRaised = true;
    if (_messageSequence.Full()) {
        _disconnectHeld.store(true, std::memory_order_release);
    } else {
        BatchPtr batch = AllocBatch();
        batch->event = CmdDisconnected;
        batch->count = 1;
        batch->bytes.clear();
        Push(std::move(batch));
    }
    Close();
}

} // namespace Zor
