#include "TcpPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace peers {

namespace {

constexpr int PollStepMs = 20;
constexpr int WriteTimeoutMs = 5000;

int BoundSocket(bool listen) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw std::runtime_error("TcpPeer: socket failed");
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        (listen && ::listen(fd, 4) != 0)) {
        ::close(fd);
        throw std::runtime_error("TcpPeer: bind/listen failed");
    }
    return fd;
}

int PortOf(int fd) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

} // namespace

TcpPeer::TcpPeer() : listener_(BoundSocket(true)), port_(PortOf(listener_)) {}

TcpPeer::~TcpPeer() {
    stop_ = true;
    if (reader_.joinable()) {
        reader_.join();
    }
    if (client_ >= 0) {
        ::close(client_);
    }
    ::close(listener_);
}

int TcpPeer::RefusedPort() {
    const int fd = BoundSocket(false);
    const int port = PortOf(fd);
    ::close(fd);
    return port;
}

bool TcpPeer::AcceptClient(std::chrono::milliseconds timeout) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(timeout.count())) != 1) {
        return false;
    }
    client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client_ < 0) {
        return false;
    }
    const int one = 1;
    ::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return true;
}

bool TcpPeer::Accept(std::chrono::milliseconds timeout) {
    if (!AcceptClient(timeout)) {
        return false;
    }
    reader_ = std::thread([this] { ReadLoop(); });
    return true;
}

bool TcpPeer::AcceptWithoutReading(std::chrono::milliseconds timeout) {
    return AcceptClient(timeout);
}

void TcpPeer::ShrinkReceiveBuffer() {
    // On the listener: a connection inherits it when it is made.
    const int small = 4096;
    ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
}

void TcpPeer::ReadLoop() {
    std::uint8_t chunk[65536];
    while (!stop_) {
        pollfd p{client_, POLLIN, 0};
        const int ready = ::poll(&p, 1, PollStepMs);
        if (ready <= 0) {
            continue;
        }
        const ssize_t n = ::recv(client_, chunk, sizeof chunk, 0);
        std::lock_guard lock(mutex_);
        if (n <= 0) {
            clientClosed_ = true;
            changed_.notify_all();
            return;
        }
        received_.insert(received_.end(), chunk, chunk + n);
        changed_.notify_all();
    }
}

bool TcpPeer::Send(const Bytes& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        pollfd p{client_, POLLOUT, 0};
        if (::poll(&p, 1, WriteTimeoutMs) != 1) {
            return false;
        }
        const ssize_t n = ::send(client_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        at += static_cast<std::size_t>(n);
    }
    return true;
}

bool TcpPeer::SendSplit(const Bytes& bytes, const std::vector<std::size_t>& cuts) {
    std::size_t from = 0;
    std::vector<std::size_t> ends = cuts;
    ends.push_back(bytes.size());
    for (std::size_t to : ends) {
        if (!Send(Bytes(bytes.begin() + from, bytes.begin() + to))) {
            return false;
        }
        from = to;
        std::this_thread::sleep_for(5ms); // lets the client read each piece on its own, most of the time
    }
    return true;
}

void TcpPeer::CloseOrderly() {
    ::shutdown(client_, SHUT_WR);
}

void TcpPeer::Reset() {
    const linger l{1, 0};
    ::setsockopt(client_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    stop_ = true;
    if (reader_.joinable()) {
        reader_.join();
    }
    ::close(client_);
    client_ = -1;
}

std::vector<PeerPacket> TcpPeer::WaitPackets(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    std::vector<PeerPacket> packets;
    changed_.wait_for(lock, timeout, [&] {
        // Only the whole packets at the front count; a packet still arriving waits.
        packets.clear();
        std::size_t at = 0;
        while (received_.size() - at >= 4) {
            const std::uint32_t len = std::uint32_t{received_[at]} << 24 |
                                      std::uint32_t{received_[at + 1]} << 16 |
                                      std::uint32_t{received_[at + 2]} << 8 | received_[at + 3];
            if (len < 15 || received_.size() - at < len) {
                break;
            }
            auto one = ParsePackets(Bytes(received_.begin() + at, received_.begin() + at + len));
            packets.push_back(one->front());
            at += len;
        }
        return packets.size() >= count || clientClosed_;
    });
    return packets;
}

Bytes TcpPeer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

bool TcpPeer::WaitClientClosed(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return clientClosed_; });
}

} // namespace peers
