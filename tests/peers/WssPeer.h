#pragma once
// A secure WebSocket game server for one client on 127.0.0.1 (Boost.Beast on its own thread).
//
// It accepts the upgrade at any path, records every message the client sends (and whether it
// was binary), sends what the test scripts, closes with a code and a reason or drops the TCP
// connection without a close frame. Every wait has a time-out; the destructor stops the thread.
#include "PeerPacket.h"
#include "TestCertificates.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace peers {

using namespace std::chrono_literals;

struct WssMessage {
    Bytes data;
    bool binary;
};

class WssPeer {
public:
    explicit WssPeer(const TestCertificates& certificates);
    ~WssPeer();
    WssPeer(const WssPeer&) = delete;
    WssPeer& operator=(const WssPeer&) = delete;

    int Port() const;
    // Waits until a client completed the upgrade.
    bool WaitOpen(std::chrono::milliseconds timeout = 5s);
    // Waits until a client's TLS handshake failed (it did not trust us, or we it).
    bool WaitHandshakeFailed(std::chrono::milliseconds timeout = 5s);

    void SendBinary(const Bytes& data);
    void SendText(const std::string& text);
    void CloseWith(std::uint16_t code, const std::string& reason);
    // A close frame and then nothing: the peer stops reading, never answers the client's close
    // and keeps the TCP connection (and TLS) open; with `drop`, the TCP connection is closed
    // right after the frame, without a TLS shutdown.
    void SendCloseFrameOnly(std::uint16_t code, const std::string& reason, bool drop);
    void Drop();

    std::vector<WssMessage> WaitMessages(std::size_t count, std::chrono::milliseconds timeout = 5s);
    // Waits until the client sent a close frame.
    bool WaitClientClose(std::chrono::milliseconds timeout = 5s);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace peers
