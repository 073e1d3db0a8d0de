#pragma once
// One WebSocket connection of the relay client on its own I/O thread (plain or TLS). Every
// operation runs on that thread; Send and Close may be called from any thread.
#include <functional>
#include <memory>
#include <string>

namespace VemoRemoteDebug {

struct RelayAddress {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
    // "ws://host[:port][/path]" or "wss://..."; false when it does not parse.
    static bool Parse(const std::string& url, RelayAddress& out);
};

struct RelayEvents {
    std::function<std::string()> opened; // returns a first frame to send, or empty
    std::function<void(const std::string&)> received;
    std::function<void()> closed; // after a close or an error; once
};

class RelaySession {
public:
    virtual ~RelaySession() = default;
    static std::unique_ptr<RelaySession> Open(const RelayAddress& address, RelayEvents events);

    virtual void Send(std::string text) = 0;
    // Sends what is queued, closes with 1000 "Bye!" and ends the thread (bounded wait).
    virtual void Close() = 0;
};

} // namespace VemoRemoteDebug
