#include "net/WebsocketConnection.h"

#include "engine/core/Log.h"
#include "net/Protocol.h"

namespace Zor {

std::shared_ptr<WebsocketConnection> WebsocketConnection::Create(NetService& service, int id,
                                                                 std::string addr) {
    std::shared_ptr<WebsocketConnection> self(new WebsocketConnection(id, std::move(addr)));
    // The client reaches the connection only while it is alive and not closed.
    std::weak_ptr<WebsocketConnection> weak = self;
    WebsocketClient::Events events;
    events.onOpen = [weak] {
        if (auto c = weak.lock()) {
            c->OnOpen();
        }
    };
    events.onMessage = [weak](const std::vector<std::uint8_t>& data) {
        auto c = weak.lock();
        return !c || c->OnMessage(data);
    };
    events.onClose = [weak](std::uint16_t code, const std::string& reason) {
        if (auto c = weak.lock()) {
            c->OnClose(code, reason);
        }
    };
    events.onError = [weak](const std::string& message, const std::string& exception) {
        if (auto c = weak.lock()) {
            c->OnError(message, exception);
        }
    };
    self->_webSocket = WebsocketClient::Create(service.MainThread(), service.TlsContext(), self->_webAddr,
                                               std::move(events));
    self->_webSocket->ConnectAsync();
    engine::Log::Info("WebsocketConnection:ConnectAsync " + self->_webAddr);
    return self;
}

void WebsocketConnection::OnOpen() {
    engine::Log::Info("WebsocketConnection:OnOpen");
    OnConnect();
}

bool WebsocketConnection::OnMessage(const std::vector<std::uint8_t>& data) {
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
    MessagePtr msg = AllocMessage();
    int offset = 0;
    msg->Decode(data, offset);
    OnReceiveMessage(std::move(msg));
    return true;
}

void WebsocketConnection::OnInboundDrained() {
    if (_readPaused && _webSocket) {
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
        return;
    }
    if (offset < 0 || len < 0 ||
        static_cast<std::size_t>(offset) + static_cast<std::size_t>(len) > bytes.size()) {
        engine::Log::Error(
            "WebsocketConnection:SendData Out Of Range!! _id = {0}, offset = {1}, len = {2}, buffLen = {3}",
            GetId(), offset, len, bytes.size());
    } else {
        _webSocket->Send(std::vector<std::uint8_t>(bytes.begin() + offset, bytes.begin() + offset + len));
    }
    RecycleSendBuffer(std::move(bytes));
}

void WebsocketConnection::Close() {
    _closed.store(true, std::memory_order_release);
    if (_webSocket) {
        _webSocket->CloseAsync();
        _webSocket.reset();
    }
}

} // namespace Zor
