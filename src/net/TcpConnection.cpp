#include "net/TcpConnection.h"

#include "engine/core/Log.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <sys/socket.h>
#include <sys/time.h>

namespace Zor {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr int SocketTimeoutMs = 10000;

// The send and receive time-outs of the socket. They bound blocking calls only; the asynchronous
// operations used here are not limited by them.
void SetTimeouts(tcp::socket& socket) {
    timeval tv{SocketTimeoutMs / 1000, (SocketTimeoutMs % 1000) * 1000};
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

} // namespace

TcpConnection::TcpConnection(NetService& service, int id, std::string svrAddr, int svrPort)
    : Connection(id), _strand(asio::make_strand(service.Workers())), _socket(_strand),
      _svrAddr(std::move(svrAddr)), _svrPort(svrPort) {}

std::shared_ptr<TcpConnection> TcpConnection::Create(NetService& service, int id, std::string svrAddr,
                                                     int svrPort) {
    std::shared_ptr<TcpConnection> self(new TcpConnection(service, id, std::move(svrAddr), svrPort));
    error_code ec;
    const asio::ip::address_v4 address = asio::ip::make_address_v4(self->_svrAddr, ec);
    if (!ec && (svrPort < 0 || svrPort > 65535)) {
        ec = asio::error::invalid_argument;
    }
    if (ec) {
        // Nothing runs on the strand yet: the main thread is the only producer here.
        engine::Log::Error(
            "TcpConnection:Connect Failed!! _id = {0}, _svrAddr = {1}, _svrPort = {2}, error = {3}", id,
            self->_svrAddr, svrPort, ec.message());
        self->OnDisconnect();
        return self;
    }
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(svrPort));
    asio::post(self->_strand, [self, endpoint] { self->Start(endpoint); });
    return self;
}

void TcpConnection::Start(const tcp::endpoint& endpoint) {
    if (IsClosed()) {
        return;
    }
    error_code ec;
    _socket.open(tcp::v4(), ec);
    if (!ec) {
        _socket.set_option(tcp::no_delay(true), ec);
    }
    if (ec) {
        Fail("Connect", ec);
        return;
    }
    SetTimeouts(_socket);
    _socket.async_connect(endpoint,
                          [self = shared_from_this()](const error_code& ec) { self->OnConnected(ec); });
}

void TcpConnection::OnConnected(const error_code& ec) {
    if (IsClosed() || !_socket.is_open()) {
        return;
    }
    if (ec) {
        engine::Log::Error("TcpConnection:Connect svr failed!! _id = {0}, _svrAddr = {1}, _svrPort = {2}",
                           GetId(), _svrAddr, _svrPort);
        OnDisconnect();
        return;
    }
    OnConnect();
    BeginReceive();
}

void TcpConnection::BeginReceive() {
    const std::span<std::uint8_t> space = _assembler.FreeSpace();
    _socket.async_read_some(asio::buffer(space.data(), space.size()),
                            [self = shared_from_this()](const error_code& ec, std::size_t count) {
                                self->OnReceived(ec, count);
                            });
}

void TcpConnection::OnReceived(const error_code& ec, std::size_t count) {
    if (IsClosed() || !_socket.is_open()) {
        return;
    }
    if (ec == asio::error::eof) {
        OnDisconnect(); // the peer's orderly close
        return;
    }
    if (ec) {
        Fail("Receive", ec);
        return;
    }
    if (count == 0) {
        OnDisconnect();
        return;
    }
    _assembler.Commit(static_cast<int>(count));
    ProcessAndContinue();
}

void TcpConnection::ProcessAndContinue() {
    auto sink = [this](std::span<const std::uint8_t> packet) {
        if (InboundFull()) {
            return false;
        }
        MessagePtr msg = AllocMessage();
        int offset = 0;
        msg->Decode(packet, offset);
        OnReceiveMessage(std::move(msg));
        return true;
    };
    for (;;) {
        const PacketAssembler::Result result = _assembler.Process(sink);
        switch (result.status) {
        case PacketAssembler::Status::NeedMore:
            BeginReceive();
            return;
        case PacketAssembler::Status::BadLength:
            engine::Log::Error("TcpConnection:Message Len Is Invalid!! _id = {0}, msgLen = {1}", GetId(),
                               result.length);
            OnDisconnect();
            return;
        case PacketAssembler::Status::Paused:
            // Park the reads; the main thread resumes them after it took a record. Both sides
            // flip the flag with read-modify-writes, so either the main thread sees it set, or
            // this side sees the room that the main thread made, and exactly one resumes.
            _receivePaused.exchange(true);
            if (!InboundFull() && _receivePaused.exchange(false)) {
                continue;
            }
            return;
        }
    }
}

void TcpConnection::OnInboundDrained() {
    if (_receivePaused.exchange(false)) {
        asio::post(_strand, [self = shared_from_this()] { self->Resume(); });
    }
}

void TcpConnection::Resume() {
    if (!IsClosed() && _socket.is_open()) {
        ProcessAndContinue();
    }
}

void TcpConnection::SendData(SendBuffer bytes, int offset, int len) {
    if (IsClosed()) {
        return;
    }
    if (offset < 0 || len < 0 ||
        static_cast<std::size_t>(offset) + static_cast<std::size_t>(len) > bytes.size()) {
        engine::Log::Error(
            "TcpConnection:SendData Out Of Range!! _id = {0}, offset = {1}, len = {2}, buffLen = {3}",
            GetId(), offset, len, bytes.size());
        ReturnSendBuffer(std::move(bytes));
        return;
    }
    asio::post(_strand,
               [self = shared_from_this(), send = PendingSend{std::move(bytes), offset, len}]() mutable {
                   self->Enqueue(std::move(send));
               });
}

void TcpConnection::ReturnSendBuffer(SendBuffer buffer) {
    asio::post(_strand, [self = shared_from_this(), buffer = std::move(buffer)]() mutable {
        self->RecycleSendBuffer(std::move(buffer));
    });
}

void TcpConnection::Enqueue(PendingSend send) {
    if (IsClosed() || !_socket.is_open()) {
        RecycleSendBuffer(std::move(send.bytes));
        return;
    }
    _sendQueue.push_back(std::move(send));
    if (!_sending) {
        WriteFront();
    }
}

void TcpConnection::WriteFront() {
    _sending = true;
    const PendingSend& send = _sendQueue.front();
    asio::async_write(_socket, asio::buffer(send.bytes.data() + send.offset, send.len),
                      [self = shared_from_this()](const error_code& ec, std::size_t) { self->OnSent(ec); });
}

void TcpConnection::OnSent(const error_code& ec) {
    _sending = false;
    if (!_sendQueue.empty()) {
        RecycleSendBuffer(std::move(_sendQueue.front().bytes));
        _sendQueue.pop_front();
    }
    if (IsClosed() || !_socket.is_open()) {
        return;
    }
    if (ec) {
        Fail("Send", ec);
        return;
    }
    if (!_sendQueue.empty()) {
        WriteFront();
    }
}

void TcpConnection::Fail(std::string_view operation, const error_code& ec) {
    engine::Log::Error("TcpConnection:{0} Failed!! _id = {1}, error = {2}", operation, GetId(), ec.message());
    OnDisconnect();
}

void TcpConnection::Close() {
    _closed.store(true, std::memory_order_release);
    asio::dispatch(_strand, [self = shared_from_this()] { self->CloseSocket(); });
}

void TcpConnection::CloseSocket() {
    if (!_socket.is_open()) {
        return;
    }
    error_code ec;
    _socket.shutdown(tcp::socket::shutdown_both, ec);
    if (ec && ec != asio::error::not_connected) {
        engine::Log::Error("TcpConnection:Shutdown Failed!! _id = {0}, error = {1}", GetId(), ec.message());
    }
    // Closed, not destroyed: an operation already under way (a write that has sent part of its
    // packet and goes on from its completion) still refers to the socket object, and finds it
    // closed instead of freed.
    _socket.close(ec);
    // A write in flight keeps its buffer until its (aborted) completion gives it back.
    const std::size_t keep = _sending ? 1 : 0;
    while (_sendQueue.size() > keep) {
        RecycleSendBuffer(std::move(_sendQueue.back().bytes));
        _sendQueue.pop_back();
    }
}

} // namespace Zor
