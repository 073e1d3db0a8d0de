#pragma once
// A secure WebSocket client with the event model the connections expect: open, message, close
// and error, all raised on the thread that pumps its context (the main thread).
//
// - The address is "wss://host:port[/path]". The server's certificate must chain to the trust
//   store of the TLS context, and must name the host (its IP address, or its DNS name).
// - Every session that opened, or failed before opening, ends with exactly one close event;
//   a failure is reported as an error event first, then a close with code 1006 (abnormal).
// - A message handler that cannot take a message now returns false: the client keeps it and
//   stops reading until Resume(), which delivers it again.
// - CloseAsync() detaches the handlers (no event follows) and closes with the closing handshake
//   when the session is open; the client keeps itself alive until that is done.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zor {

class WebsocketClient {
public:
    struct Events {
        std::function<void()> onOpen;
        std::function<bool(const std::vector<std::uint8_t>& data)> onMessage;
        std::function<void(std::uint16_t code, const std::string& reason)> onClose;
        std::function<void(const std::string& message, const std::string& exception)> onError;
    };

    static std::shared_ptr<WebsocketClient> Create(boost::asio::io_context& context,
                                                   std::shared_ptr<boost::asio::ssl::context> tls,
                                                   std::string url, Events events);
    virtual ~WebsocketClient() = default;

    virtual void ConnectAsync() = 0;
    // One binary message; messages go out whole, in order.
    virtual void Send(std::vector<std::uint8_t> message) = 0;
    virtual void Resume() = 0;
    virtual void CloseAsync() = 0;
};

} // namespace Zor
