#include "net/TcpConnection.h"

#include "engine/core/Log.h"
#include "net/PacketAssembler.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <sys/socket.h>
#include <sys/time.h>

#include <mutex>
#include <vector>

namespace Zor {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr int SocketTimeoutMs = 10000;

// The send and receive time-outs of the socket. They bound blocking calls only; the asynchronous
// operations used here are bounded by the connection's own write time-out.
void SetTimeouts(tcp::socket& socket) {
    timeval tv{SocketTimeoutMs / 1000, (SocketTimeoutMs % 1000) * 1000};
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

class AsioTcpConnection final : public TcpConnection, public std::enable_shared_from_this<AsioTcpConnection> {
public:
    AsioTcpConnection(NetService& service, int id, std::string svrAddr, int svrPort)
        : TcpConnection(id), _strand(asio::make_strand(service.Workers())), _socket(_strand),
          _sendTimer(_strand), _svrAddr(std::move(svrAddr)), _svrPort(svrPort),
          _sendQueueLimit(service.SendQueueLimit()), _sendTimeout(service.SendTimeout()) {}

    void Start() {
        error_code ec;
        const asio::ip::address_v4 address = asio::ip::make_address_v4(_svrAddr, ec);
        if (!ec && (_svrPort < 0 || _svrPort > 65535)) {
            ec = asio::error::invalid_argument;
        }
        if (ec) {
            // Nothing runs on the strand yet: the main thread is the only producer here.
            engine::Log::Error(
                "TcpConnection:Connect Failed!! _id = {0}, _svrAddr = {1}, _svrPort = {2}, error = {3}",
                GetId(), _svrAddr, _svrPort, ec.message());
            OnDisconnect();
            return;
        }
        const tcp::endpoint endpoint(address, static_cast<unsigned short>(_svrPort));
        asio::post(_strand, [self = shared_from_this(), endpoint] { self->Open(endpoint); });
    }

    void SendData(SendBuffer bytes, int offset, int len) override;
    void Close() override;
    std::size_t QueuedSendBytes() const override {
        std::lock_guard lock(_sendMutex);
        return _queuedBytes;
    }

private:
    void Open(const tcp::endpoint& endpoint);
    void OnConnected(const error_code& ec);
    void BeginReceive();
    void OnReceived(const error_code& ec, std::size_t count);
    void ProcessAndContinue();
    void Resume();
    void OnInboundDrained() override;
    void WriteNext();
    void WriteSome();
    void OnWritten(const error_code& ec, std::size_t count);
    void OnSendTimeout(unsigned generation);
    void FailSendQueue(std::size_t queued);
    void Fail(std::string_view operation, const error_code& ec);
    void CloseSocket();

    asio::strand<asio::io_context::executor_type> _strand;
    // Strand only. It lives as long as the connection, which every handler holds.
    tcp::socket _socket;
    asio::steady_timer _sendTimer; // strand only
    unsigned _sendTimerGeneration = 0;
    PacketAssembler _assembler; // strand only
    const std::string _svrAddr;
    const int _svrPort;
    std::atomic<bool> _receivePaused{false};

    // The send queue: the main thread appends to _outbox; the strand swaps it with _writing and
    // writes that out. _queuedBytes counts both.
    const std::size_t _sendQueueLimit;
    const std::chrono::milliseconds _sendTimeout;
    mutable std::mutex _sendMutex;
    std::vector<std::uint8_t> _outbox;  // guarded by _sendMutex
    std::size_t _queuedBytes = 0;       // guarded by _sendMutex
    bool _writeScheduled = false;       // guarded by _sendMutex: a write runs or is posted
    std::vector<std::uint8_t> _writing; // strand only
    std::size_t _written = 0;           // strand only
    std::atomic<bool> _sendQueueFailed{false};
};

void AsioTcpConnection::Open(const tcp::endpoint& endpoint) {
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

void AsioTcpConnection::OnConnected(const error_code& ec) {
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

void AsioTcpConnection::BeginReceive() {
    const std::span<std::uint8_t> space = _assembler.FreeSpace();
    _socket.async_read_some(asio::buffer(space.data(), space.size()),
                            [self = shared_from_this()](const error_code& ec, std::size_t count) {
                                self->OnReceived(ec, count);
                            });
}

void AsioTcpConnection::OnReceived(const error_code& ec, std::size_t count) {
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

void AsioTcpConnection::ProcessAndContinue() {
    for (;;) {
        if (InboundFull()) {
            // Park the reads; the main thread resumes them once it has taken half of what waits.
            // Both sides flip the flag with read-modify-writes, so either the main thread sees it
            // set, or this side sees the room that the main thread made, and exactly one resumes.
            _receivePaused.exchange(true);
            if (!InboundFull() && _receivePaused.exchange(false)) {
                continue;
            }
            return;
        }
        // The complete packets lie back to back in the buffer: gather a run of them and hand it
        // over as one batch.
        const std::uint8_t* first = nullptr;
        std::size_t bytes = 0;
        int count = 0;
        const PacketAssembler::Result result = _assembler.Process([&](std::span<const std::uint8_t> packet) {
            if (count > 0 && bytes + packet.size() > BatchBytes) {
                return false;
            }
            if (count == 0) {
                first = packet.data();
            }
            bytes += packet.size();
            ++count;
            return true;
        });
        if (count > 0) {
            OnReceivePackets({first, bytes}, count);
        }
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
            break; // a batch is full: the next one
        }
    }
}

void AsioTcpConnection::OnInboundDrained() {
    if (HalfDrained() && _receivePaused.exchange(false)) {
        asio::post(_strand, [self = shared_from_this()] { self->Resume(); });
    }
}

void AsioTcpConnection::Resume() {
    if (!IsClosed() && _socket.is_open()) {
        ProcessAndContinue();
    }
}

void AsioTcpConnection::SendData(SendBuffer bytes, int offset, int len) {
    if (IsClosed()) {
        ReturnSendBuffer(std::move(bytes));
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
    bool start = false;
    std::size_t refused = 0;
    {
        std::lock_guard lock(_sendMutex);
        if (_queuedBytes + static_cast<std::size_t>(len) > _sendQueueLimit) {
            refused = _queuedBytes + static_cast<std::size_t>(len);
        } else {
            _outbox.insert(_outbox.end(), bytes.begin() + offset, bytes.begin() + offset + len);
            _queuedBytes += static_cast<std::size_t>(len);
            start = !std::exchange(_writeScheduled, true);
        }
    }
    ReturnSendBuffer(std::move(bytes));
    if (refused > 0) {
        // The server takes nothing, or far too slowly: give up once, on the strand.
        if (!_sendQueueFailed.exchange(true)) {
            asio::post(_strand, [self = shared_from_this(), refused] { self->FailSendQueue(refused); });
        }
        return;
    }
    if (start) {
        asio::post(_strand, [self = shared_from_this()] { self->WriteNext(); });
    }
}

void AsioTcpConnection::WriteNext() {
    if (IsClosed() || !_socket.is_open()) {
        return;
    }
    {
        std::lock_guard lock(_sendMutex);
        _writing.clear();
        _writing.swap(_outbox);
        if (_writing.empty()) {
            _writeScheduled = false;
            return;
        }
    }
    _written = 0;
    WriteSome();
}

void AsioTcpConnection::WriteSome() {
    const unsigned generation = ++_sendTimerGeneration;
    _sendTimer.expires_after(_sendTimeout);
    _sendTimer.async_wait([self = shared_from_this(), generation](const error_code& ec) {
        if (!ec) {
            self->OnSendTimeout(generation);
        }
    });
    _socket.async_write_some(
        asio::buffer(_writing.data() + _written, _writing.size() - _written),
        [self = shared_from_this()](const error_code& ec, std::size_t count) { self->OnWritten(ec, count); });
}

void AsioTcpConnection::OnWritten(const error_code& ec, std::size_t count) {
    ++_sendTimerGeneration;
    _sendTimer.cancel();
    if (IsClosed() || !_socket.is_open()) {
        return;
    }
    if (ec) {
        Fail("Send", ec);
        return;
    }
    _written += count;
    {
        std::lock_guard lock(_sendMutex);
        _queuedBytes -= count;
    }
    if (_written < _writing.size()) {
        WriteSome();
        return;
    }
    WriteNext();
}

void AsioTcpConnection::OnSendTimeout(unsigned generation) {
    if (generation != _sendTimerGeneration || IsClosed() || !_socket.is_open()) {
        return;
    }
    engine::Log::Error("TcpConnection:Send Time Out!! _id = {0}, queued = {1}, timeoutMs = {2}", GetId(),
                       QueuedSendBytes(), _sendTimeout.count());
    OnDisconnect();
}

void AsioTcpConnection::FailSendQueue(std::size_t queued) {
    if (IsClosed() || !_socket.is_open()) {
        return;
    }
    engine::Log::Error("TcpConnection:Send Queue Is Full!! _id = {0}, queued = {1}, limit = {2}", GetId(),
                       queued, _sendQueueLimit);
    OnDisconnect();
}

void AsioTcpConnection::Fail(std::string_view operation, const error_code& ec) {
    engine::Log::Error("TcpConnection:{0} Failed!! _id = {1}, error = {2}", operation, GetId(), ec.message());
    OnDisconnect();
}

void AsioTcpConnection::Close() {
    _closed.store(true, std::memory_order_release);
    asio::dispatch(_strand, [self = shared_from_this()] { self->CloseSocket(); });
}

void AsioTcpConnection::CloseSocket() {
    {
        // What was never written is dropped. A write in flight keeps its bytes until its
        // (aborted) completion.
        std::lock_guard lock(_sendMutex);
        _queuedBytes -= std::min(_queuedBytes, _outbox.size());
        std::vector<std::uint8_t>().swap(_outbox);
    }
    if (!_socket.is_open()) {
        return;
    }
    ++_sendTimerGeneration;
    _sendTimer.cancel();
    error_code ec;
    _socket.shutdown(tcp::socket::shutdown_both, ec);
    if (ec && ec != asio::error::not_connected) {
        engine::Log::Error("TcpConnection:Shutdown Failed!! _id = {0}, error = {1}", GetId(), ec.message());
    }
    _socket.close(ec);
}

} // namespace

std::shared_ptr<TcpConnection> TcpConnection::Create(NetService& service, int id, std::string svrAddr,
                                                     int svrPort) {
    auto self = std::make_shared<AsioTcpConnection>(service, id, std::move(svrAddr), svrPort);
    self->Start();
    return self;
}

} // namespace Zor
