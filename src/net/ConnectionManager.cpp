#include "net/ConnectionManager.h"

#include "core/util/Utility.h"
#include "net/TcpConnection.h"
#include "net/WebsocketConnection.h"
#include "net/Xxtea.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

namespace Zor {

namespace {

// Base64 text (line breaks allowed) to bytes, into `out`; anything else, a cut group included,
// throws std::invalid_argument.
void DecodeBase64(std::span<const std::uint8_t> text, std::vector<std::uint8_t>& out) {
    out.resize(text.size() / 4 * 3 + 3);
    std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> ctx(EVP_ENCODE_CTX_new(),
                                                                        &EVP_ENCODE_CTX_free);
    if (!ctx) {
        throw std::bad_alloc();
    }
    EVP_DecodeInit(ctx.get());
    int written = 0;
    int tail = 0;
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        EVP_DecodeUpdate(ctx.get(), out.data(), &written, text.data(), static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(ctx.get(), out.data() + written, &tail) < 0) {
        throw std::invalid_argument("ConnectionManager:XXTEA_De:The Text Is Not Base64!!len = " +
                                    std::to_string(text.size()));
    }
    out.resize(static_cast<std::size_t>(written + tail));
}

void CheckDecodedLength(std::size_t decoded, int length) {
    if (decoded > static_cast<std::size_t>(std::max(0, length))) {
        Utility::LogErrorFormat("Error! base64Buff.Length = {0}, lsb.Length = {1}", decoded, length);
    }
}

} // namespace

ConnectionManager::ConnectionManager(NetService& service) : _service(service) {}

ConnectionManager::~ConnectionManager() {
    CloseAllConnections();
}

void ConnectionManager::OnDestroy() {
    CloseAllConnections();
    Utility::DestoryDelegate(onConnectCallback.Erased());
    Utility::DestoryDelegate(onDisconnectCallback.Erased());
    Utility::DestoryDelegate(onMessageCallback.Erased());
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

LuaByteBuffer& ConnectionManager::XXTEA_De(LuaByteBuffer& lsb, std::string_view key, bool isBase64Decode) {
    if (isBase64Decode) {
        const std::size_t textLen =
            std::min(lsb.buffer.size(), static_cast<std::size_t>(std::max(0, lsb.Length)));
        std::vector<std::uint8_t> base64Buff;
        DecodeBase64({lsb.buffer.data(), textLen}, base64Buff);
        CheckDecodedLength(base64Buff.size(), lsb.Length);
        int offset = 0;
        lsb.Copy(base64Buff, offset, static_cast<int>(base64Buff.size()));
    }
    const auto* keyBytes = reinterpret_cast<const std::uint8_t*>(key.data());
    lsb.Length = Zor::XXTEA_De(lsb.buffer, {keyBytes, key.size()}, 0, lsb.Length);
    return lsb;
}

std::optional<std::span<const std::uint8_t>>
ConnectionManager::XXTEA_De(std::span<const std::uint8_t> bytes, std::string_view key, bool isBase64Decode) {
    if (isBase64Decode) {
        DecodeBase64(bytes, _decipherBuffer);
        CheckDecodedLength(_decipherBuffer.size(), static_cast<int>(bytes.size()));
    } else {
        _decipherBuffer.assign(bytes.begin(), bytes.end());
    }
    const auto* keyBytes = reinterpret_cast<const std::uint8_t*>(key.data());
    const int plain =
        Zor::XXTEA_De(_decipherBuffer, {keyBytes, key.size()}, 0, static_cast<int>(_decipherBuffer.size()));
    if (plain < 0) {
        return std::nullopt;
    }
    return std::span<const std::uint8_t>(_decipherBuffer.data(), static_cast<std::size_t>(plain));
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
        while (const NetworkMessage* msg = connection->NextMessage()) {
            Dispatch(connection->GetId(), *msg);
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
