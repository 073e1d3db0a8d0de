#include "net/WebsocketConnection.h"

#include "engine/core/Log.h"
#include "engine/websocket/WebSocketSession.h"
#include "net/Protocol.h"

namespace Zor {

namespace {

using Stage = engine::WebSocketSession::Stage;

const char* StageText(Stage stage) {
    switch (stage) {
    case Stage::Url:
        return "Invalid Url";
    case Stage::Resolve:
        return "Resolve Failed";
    case Stage::Connect:
        return "Connect Failed";
    case Stage::TlsSetup:
        return "Tls Setup Failed";
    case Stage::Tls:
        return "Tls Handshake Failed";
    case Stage::Handshake:
        return "WebSocket Handshake Failed";
    case Stage::Read:
        return "Receive Failed";
    case Stage::Write:
        return "Send Failed";
    }
    return "Failed";
}

} // namespace

std::shared_ptr<WebsocketConnection> WebsocketConnection::Create(NetService& service, int id,
                                                                 std::string addr) {
    std::shared_ptr<WebsocketConnection> self(new WebsocketConnection(id, std::move(addr)));
    // The session reaches the connection only while it is alive and not closed.
    std::weak_ptr<WebsocketConnection> weak = self;
    engine::WebSocketSession::Events events;
    events.onOpen = [weak] {
        if (auto c = weak.lock()) {
            c->OnOpen();
        }
    };
    events.onMessage = [weak](std::span<const std::uint8_t> data, bool) {
        auto c = weak.lock();
        return !c || c->OnMessage(data);
    };
    events.onClose = [weak](std::uint16_t code, const std::string& reason) {
        if (auto c = weak.lock()) {
            c->OnClose(code, reason);
        }
    };
    events.onError = [weak](Stage stage, const std::string& error) {
        if (auto c = weak.lock()) {
            c->OnError(StageText(stage), error);
        }
    };
    engine::WebSocketSession::Options options;
    options.trust = service.Trust();
    options.requireTls = true;
    self->_webSocket = engine::WebSocketSession::Create(service.MainThread(), self->_webAddr,
                                                        std::move(options), std::move(events));
    self->_webSocket->Connect();
    engine::Log::Info("WebsocketConnection:ConnectAsync " + self->_webAddr);
    return self;
}

void WebsocketConnection::OnOpen() {
    engine::Log::Info("WebsocketConnection:OnOpen");
    OnConnect();
}

bool WebsocketConnection::OnMessage(std::span<const std::uint8_t> data) {
    const std::size_t recvLen = data.size();
    if (recvLen < 4) {
        engine::Log::Error("WebsocketConnection:Message Len Is To Small!! recvLen = {0}", recvLen);
        return true;
    }
    const std::uint32_t msgLen = Protocol::PeekUInt32(data, 0);
    if (msgLen != recvLen) {
        engine::Log::Error("WebsocketConnection:Message Len Is Not Fit!! recvLen = {0}, msgLen = {1}",
                           recvLen, msgLen);
        return true;
    }
    if (recvLen < NetworkMessage::HeaderSize) {
        // The length fits the message but no whole header does.
        engine::Log::Error("WebsocketConnection:Message Len Is To Small!! recvLen = {0}", recvLen);
        return true;
    }
    if (InboundFull()) {
        _readPaused = true;
        return false;
    }
    OnReceivePackets(data, 1);
    return true;
}

void WebsocketConnection::OnInboundDrained() {
    if (_readPaused && _webSocket && HalfDrained()) {
        _readPaused = false;
        _webSocket->Resume();
    }
}

void WebsocketConnection::OnClose(std::uint16_t code, const std::string& reason) {
    engine::Log::Info("WebsocketConnection:OnClose:reason = {0}, code = {1}", reason, code);
    OnDisconnect();
}

void WebsocketConnection::OnError(const std::string& message, const std::string& exception) {
    engine::Log::Error("WebsocketConnection:OnError:Message = {0}, Exception = {1}", message, exception);
}

void WebsocketConnection::SendData(SendBuffer bytes, int offset, int len) {
    if (!_webSocket) {
        ReturnSendBuffer(std::move(bytes));
        return;
    }
    if (offset < 0 || len < 0 ||
        static_cast<std::size_t>(offset) + static_cast<std::size_t>(len) > bytes.size()) {
        engine::Log::Error(
            "WebsocketConnection:SendData Out Of Range!! _id = {0}, offset = {1}, len = {2}, buffLen = {3}",
            GetId(), offset, len, bytes.size());
    } else {
        _webSocket->Send(std::vector<std::uint8_t>(bytes.begin() + offset, bytes.begin() + offset + len),
                         true);
    }
    ReturnSendBuffer(std::move(bytes));
}

void WebsocketConnection::Close() {
    _closed.store(true, std::memory_order_release);
    if (_webSocket) {
        _webSocket->Close(engine::WebSocketSession::NormalClosure, "");
        _webSocket.reset();
    }
}

} // namespace Zor
