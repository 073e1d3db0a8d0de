#include "net/ConnectionManager.h"

#include "core/util/Utility.h"
#include "net/TcpConnection.h"
#include "net/WebsocketConnection.h"
#include "net/Xxtea.h"

#include <algorithm>

namespace Zor {

ConnectionManager::ConnectionManager(NetService& service) : _service(service) {}

ConnectionManager::~ConnectionManager() {
    CloseAllConnections();
    onConnectCallback = nullptr;
    onDisconnectCallback = nullptr;
    onMessageCallback = nullptr;
}

std::shared_ptr<Connection> ConnectionManager::FindConnection(int connectionId) const {
    const auto it = _connectionMap.find(connectionId);
    return it == _connectionMap.end() ? nullptr : it->second;
}

void ConnectionManager::Connect(int connectionId, const std::string& svrAddr, int svrPort) {
    Disconnect(connectionId);
    _connectionMap[connectionId] = TcpConnection::Create(_service, connectionId, svrAddr, svrPort);
}

void ConnectionManager::ConnectWS(int connectionId, const std::string& svrAddr, int svrPort) {
    Disconnect(connectionId);
    _connectionMap[connectionId] = WebsocketConnection::Create(
        _service, connectionId, engine::Format("wss://{0}:{1}", svrAddr, svrPort));
}

void ConnectionManager::Disconnect(int connectionId) {
    const auto it = _connectionMap.find(connectionId);
    if (it != _connectionMap.end()) {
        it->second->Close();
        _connectionMap.erase(it);
    }
}

void ConnectionManager::CloseAllConnections() {
    for (auto& [id, connection] : _connectionMap) {
        connection->Close();
    }
    _connectionMap.clear();
}

void ConnectionManager::SetXXTEACommonKey(const LuaByteBuffer& key) {
    commonKey = key.buffer;
}

void ConnectionManager::SendMessage(int connectionId, std::uint16_t cmd, const LuaByteBuffer& dataBuff) {
    const std::shared_ptr<Connection> connection = FindConnection(connectionId);
    if (!connection) {
        Utility::LogErrorFormat("ConnectionManager:SendMessage:Can not find connection!connectionId = {0}, "
                                "cmd = {1}, dataLen = {2}",
                                connectionId, cmd, dataBuff.Length);
        return;
    }
    // Only the first Length bytes are the body; the array may hold stale bytes after them.
    const std::size_t length =
        std::min(dataBuff.buffer.size(), static_cast<std::size_t>(std::max(0, dataBuff.Length)));
    std::span<const std::uint8_t> body(dataBuff.buffer.data(), length);
    if (commonKey && (_sendMsg.flag & 4) != 0) {
        byteBuffToEncrypt.SeekFromBegin(0);
        byteBuffToEncrypt.WriteBytes(body);
        const int padded = XXTEA_En(byteBuffToEncrypt, *commonKey, 0);
        if (padded < 0) {
            Utility::LogErrorFormat(
                "ConnectionManager:SendMessage:Common Key Is Too Short!!connectionId = {0}, "
                "cmd = {1}, keyLen = {2}",
                connectionId, cmd, commonKey->size());
            return;
        }
        body = byteBuffToEncrypt.GetBuffer().subspan(0, static_cast<std::size_t>(padded));
    }
    _sendMsg.cmd = cmd;
    int at = 0;
    _sendMsg.dataBuff.Copy(body, at, static_cast<int>(body.size()));
    _sendMsg.len = static_cast<std::uint32_t>(body.size() + NetworkMessage::HeaderSize);

    Connection::SendBuffer buffer = connection->AllocSendBuffer();
    int offset = 0;
    if (!_sendMsg.Encode(buffer, offset)) {
        connection->ReturnSendBuffer(std::move(buffer));
        return;
    }
    connection->SendData(std::move(buffer), 0, offset);
}

void ConnectionManager::Update() {
    _service.Pump();
    _connectionList.clear();
    for (const auto& [id, connection] : _connectionMap) {
        _connectionList.push_back(connection);
    }
    for (const std::shared_ptr<Connection>& connection : _connectionList) {
        connection->Update();
        while (connection->HasMessage()) {
            Connection::MessagePtr msg = connection->PopMessage();
            if (!msg) {
                break;
            }
            Dispatch(connection->GetId(), *msg);
            connection->RecycleMessage(std::move(msg));
        }
    }
}

void ConnectionManager::Dispatch(int connectionId, const NetworkMessage& msg) {
    switch (msg.cmd) {
    case Connection::CmdDisconnected:
        if (onDisconnectCallback) {
            onDisconnectCallback(connectionId);
        }
        break;
    case Connection::CmdConnected:
        if (onConnectCallback) {
            onConnectCallback(connectionId);
        }
        break;
    default:
        if (onMessageCallback) {
            onMessageCallback(connectionId, msg.cmd, msg.dataBuff);
        }
        break;
    }
}

} // namespace Zor
