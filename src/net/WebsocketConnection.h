#pragma once
// A connection over a secure WebSocket: one packet per binary message.
//
// Everything runs on the main thread: the session's events arrive from NetService::Pump(), and
// both sides of the rings are the main thread. A message must hold exactly one whole packet
// (its length field equal to its size, and at least the 15-byte header); anything else is
// logged and dropped, and the connection stays open.
#include "net/Connection.h"
#include "net/NetService.h"

#include <span>
#include <string>

namespace engine {
class WebSocketSession;
}

namespace Zor {

class WebsocketConnection final : public Connection,
                                  public std::enable_shared_from_this<WebsocketConnection> {
public:
    // Starts connecting at once to `addr` ("wss://host:port").
    static std::shared_ptr<WebsocketConnection> Create(NetService& service, int id, std::string addr);

    void SendData(SendBuffer bytes, int offset, int len) override;
    void Close() override;

private:
    WebsocketConnection(int id, std::string addr) : Connection(id), _webAddr(std::move(addr)) {}

    void OnOpen();
    bool OnMessage(std::span<const std::uint8_t> data);
    void OnClose(std::uint16_t code, const std::string& reason);
    void OnError(const std::string& message, const std::string& exception);
    void OnInboundDrained() override;

    const std::string _webAddr;
    std::shared_ptr<engine::WebSocketSession> _webSocket; // empty once closed
    bool _readPaused = false;
};

} // namespace Zor
