#pragma once
// The socket layer under the connections.
//
// - Worker threads run the TCP completions (connect, receive, send). Each connection keeps its
//   own handlers on a strand, so they never overlap one another, whichever worker runs them.
// - The main-thread context runs the WebSocket sessions: Pump() runs what is ready on the calling
//   (main) thread and never blocks, so WebSocket events arrive there, once per frame.
// - The trust store of secure WebSockets: the system's store by default, or the certificates of
//   one CA file (SetTrustedCaFile). Verification is always on. The host's service takes the CA
//   file from the config.ini setting "TrustedCaFile".
// - The bound of each TCP connection's send queue (bytes handed to SendData and not yet taken by
//   the socket) and its write time-out; the host's service takes the bound from the config.ini
//   setting "TcpSendQueueLimit".
#include "engine/websocket/TlsTrust.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace boost::asio {
class io_context;
}

namespace Zor {

class NetService {
public:
    static constexpr std::size_t DefaultSendQueueLimit = 4 * 1024 * 1024;
    static constexpr std::chrono::milliseconds DefaultSendTimeout{10000};
    static constexpr std::string_view SendQueueLimitKey = "TcpSendQueueLimit";

    explicit NetService(int workerThreads = 2);
    ~NetService();
    NetService(const NetService&) = delete;
    NetService& operator=(const NetService&) = delete;

    // The one service of the running host, made on first use with the configured settings.
    static NetService& Shared();
    // The CA file named by the "TrustedCaFile" setting of config.ini, a relative path taken from
    // the folder of config.ini; "" (the system's store) when the setting is absent or empty.
    static std::string ConfiguredTrustedCaFile();
    // The "TcpSendQueueLimit" setting of config.ini in bytes; the default when it is absent,
    // not a number, or below one packet (SendBufferSize).
    static std::size_t ConfiguredSendQueueLimit();

    boost::asio::io_context& Workers();
    boost::asio::io_context& MainThread();
    void Pump();

    // "" for the system's store. Takes effect for connections made afterwards. A file that
    // cannot be read is logged and leaves a store that trusts nothing.
    void SetTrustedCaFile(const std::string& caFile);
    std::shared_ptr<engine::TlsTrust> Trust();

    // For TCP connections made afterwards.
    void SetSendQueueLimit(std::size_t bytes) { sendQueueLimit_ = bytes; }
    std::size_t SendQueueLimit() const { return sendQueueLimit_; }
    void SetSendTimeout(std::chrono::milliseconds timeout) { sendTimeout_ = timeout; }
    std::chrono::milliseconds SendTimeout() const { return sendTimeout_; }

private:
    struct Contexts;
    std::unique_ptr<Contexts> contexts_;
    std::string caFile_;
    std::shared_ptr<engine::TlsTrust> trust_;
    std::size_t sendQueueLimit_ = DefaultSendQueueLimit;
    std::chrono::milliseconds sendTimeout_ = DefaultSendTimeout;
};

} // namespace Zor
