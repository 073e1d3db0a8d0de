#pragma once
// One WebSocket client session, plain (ws) or over TLS (wss), with text and binary messages.
//
// - A session runs on one io_context and is not thread-safe: every call, and every event, happens
//   on the thread that runs that context. Its owner decides which thread that is (the game's
//   connections pump theirs on the main thread; the relay client runs one on its own thread).
// - wss verifies the server's certificate against the trust store (the system's when none is
//   given) and checks that it names the host: its IP address, or its DNS name, which is also sent
//   as the server name.
// - The time-outs bound connecting (TCP connect and TLS handshake), the upgrade, and the closing
//   handshakes; the resolve of a numeric host is immediate.
// - Every session that was connected ends with exactly one close event. A failure is an error
//   event first, then a close with code 1006 (abnormal). A close frame from the server is the
//   close: its code and reason are delivered at once, whatever the server does with the
//   connection afterwards (the reply and the teardown finish in the background, bounded by the
//   close time-out).
// - A message handler that cannot take a message now returns false: the session keeps it and
//   stops reading until Resume(), which delivers it again.
// - Close() detaches the handlers (no event follows), sends what is queued, then a close frame
//   with the code and reason; the session keeps itself alive until that is done.
#include "engine/websocket/TlsTrust.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace boost::asio {
class io_context;
}

namespace engine {

class WebSocketSession {
public:
    // Where a session failed.
    enum class Stage { Url, Resolve, Connect, TlsSetup, Tls, Handshake, Read, Write };

    struct Options {
        std::chrono::milliseconds connectTimeout{30000};
        std::chrono::milliseconds handshakeTimeout{30000};
        std::chrono::milliseconds closeTimeout{5000};
        // Null: the system's store.
        std::shared_ptr<TlsTrust> trust;
        // Refuse a ws address (Stage::Url).
        bool requireTls = false;
    };

    struct Events {
        std::function<void()> onOpen;
        std::function<bool(std::span<const std::uint8_t> data, bool binary)> onMessage;
        std::function<void(std::uint16_t code, const std::string& reason)> onClose;
        std::function<void(Stage stage, const std::string& error)> onError;
    };

    static constexpr std::uint16_t NormalClosure = 1000;
    static constexpr std::uint16_t AbnormalClosure = 1006;

    static std::shared_ptr<WebSocketSession> Create(boost::asio::io_context& context, std::string url,
                                                    Options options, Events events);
    virtual ~WebSocketSession() = default;

    // Starts connecting; an address that does not parse fails (posted, never inside this call).
    virtual void Connect() = 0;
    // One message; messages go out whole, in order. Dropped unless the session is open.
    virtual void Send(std::vector<std::uint8_t> message, bool binary) = 0;
    virtual void Resume() = 0;
    virtual void Close(std::uint16_t code, std::string reason) = 0;
    virtual bool IsOpen() const = 0;
};

} // namespace engine
