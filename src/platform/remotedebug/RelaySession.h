#pragma once
// One WebSocket connection of the relay client (plain or TLS) on an I/O thread of its own, which
// runs the session and raises every event. Send and Close may be called from any thread.
#include "engine/websocket/WebSocketUrl.h"

#include <functional>
#include <memory>
#include <string>

namespace VemoRemoteDebug {

// "ws://host[:port][/path]" or "wss://...".
using RelayAddress = engine::WebSocketUrl;

struct RelayEvents {
    std::function<std::string()> opened; // returns a first frame to send, or empty
    std::function<void(const std::string&)> received;
    std::function<void()> closed; // after a close or an error; once
};

class RelaySession {
public:
    // `url` parses as a RelayAddress. A wss relay is checked against the system's trusted
    // certificates and the host name.
    static std::unique_ptr<RelaySession> Open(const std::string& url, RelayEvents events);
    ~RelaySession();
    RelaySession(const RelaySession&) = delete;
    RelaySession& operator=(const RelaySession&) = delete;

    // A text frame; dropped unless the session is open.
    void Send(std::string text);
    // Sends what is queued, closes with 1000 "Bye!" and ends the thread (bounded wait).
    void Close();

private:
    struct State;
    explicit RelaySession(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace VemoRemoteDebug
