#pragma once
// A TCP game server for one client on 127.0.0.1, on plain blocking sockets.
//
// It records every byte the client sends (a reader thread), and writes what the test scripts:
// whole packets, several in one write, one packet in pieces, raw bytes. It closes in order
// (shutdown, then close) or by reset. Every wait has a time-out; the destructor stops the
// reader and closes everything.
#include "PeerPacket.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace peers {

using namespace std::chrono_literals;

class TcpPeer {
public:
    TcpPeer();
    ~TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;

    int Port() const { return port_; }
    // Waits for the client to connect and starts recording.
    bool Accept(std::chrono::milliseconds timeout = 5s);
    // Waits for the client to connect and never reads from it: a server that takes nothing, so
    // that the client's sends pile up.
    bool AcceptWithoutReading(std::chrono::milliseconds timeout = 5s);
    // A small receive buffer for connections made afterwards (the kernel then holds little of
    // what a server that reads nothing is sent).
    void ShrinkReceiveBuffer();

    // Writes all bytes (bounded by a time-out); false when the client is gone.
    bool Send(const Bytes& bytes);
    // Writes the pieces between `cuts` one at a time, with a short pause between them.
    bool SendSplit(const Bytes& bytes, const std::vector<std::size_t>& cuts);
    // Shutdown for writing, then close: the client reads the end of the stream.
    void CloseOrderly();
    // Close with a zero linger time: the client sees a reset.
    void Reset();

    // Waits until `count` whole packets arrived (or the time-out) and returns those so far.
    std::vector<PeerPacket> WaitPackets(std::size_t count, std::chrono::milliseconds timeout = 5s);
    Bytes Received() const;
    // Waits until the client closed its side (the read returned the end of the stream).
    bool WaitClientClosed(std::chrono::milliseconds timeout = 5s);

    // A port on 127.0.0.1 that nobody listens on.
    static int RefusedPort();

private:
    bool AcceptClient(std::chrono::milliseconds timeout);
    void ReadLoop();

    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
    std::thread reader_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Bytes received_;
    bool clientClosed_ = false;
};

} // namespace peers
