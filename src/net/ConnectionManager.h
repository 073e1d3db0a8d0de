#pragma once
// The connections of the scripts, by the ids they choose: connecting, the shared outgoing
// header, the send path (with the body cipher when the flag asks for it) and the per-frame drain
// that turns every inbound record into a connect, disconnect or message callback.
//
// A scene component: the engine runs its frame step (Update) once per frame while it is enabled.
// The callbacks are the script callback types (host code makes them with FromFunction); when the
// component is destroyed it closes every connection and releases the callbacks' script functions.
// Everything runs on the main thread. Its script registration is ConnectionManager_wrap.cpp.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "net/ByteBuffer.h"
#include "net/Connection.h"
#include "net/NetService.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zor {

class ConnectionManager : public engine::Behaviour {
    ZOR_OBJECT(ConnectionManager, engine::Behaviour, "Zor.ConnectionManager")
public:
    using OnConnectCallback = Zor::Callbacks::OnConnectCallback;
    using OnDisconnectCallback = Zor::Callbacks::OnDisconnectCallback;
    using OnMessageCallback = Zor::Callbacks::OnMessageCallback;

    explicit ConnectionManager(NetService& service = NetService::Shared());
    // Closes every connection (no events).
    ~ConnectionManager() override;
    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;

    // Header values of every later outgoing packet, shared by all connections.
    void SetPkgUin(std::uint32_t uin) { _sendMsg.uin = uin; }
    void SetPkgRoleId(std::uint32_t roleId) { _sendMsg.roleId = roleId; }
    void SetPkgFlag(int flag) { _sendMsg.flag = static_cast<std::uint8_t>(flag & 0xFF); }

    std::shared_ptr<Connection> FindConnection(int connectionId) const;
    // Disconnect(connectionId), then a new connection under that id.
    void Connect(int connectionId, const std::string& svrAddr, int svrPort);
    void ConnectWS(int connectionId, const std::string& svrAddr, int svrPort);
    void SendMessage(int connectionId, std::uint16_t cmd, const LuaByteBuffer& dataBuff);
    // Closes and forgets the connection; no event.
    void Disconnect(int connectionId);
    void CloseAllConnections();
    void SetXXTEACommonKey(const LuaByteBuffer& key);
    // The scripts' decipher: with isBase64Decode the buffer's bytes are first read as Base64 text
    // and replaced by the bytes it stands for; then the buffer is deciphered in place with the
    // UTF-8 bytes of `key`. Length becomes the plain length, or -1 when the cipher text was
    // refused. Text that is not Base64 throws std::invalid_argument.
    LuaByteBuffer& XXTEA_De(LuaByteBuffer& lsb, std::string_view key, bool isBase64Decode = false);
    // The same for bytes the scripts hold (a Lua string, which cannot change): they are copied
    // once, into the manager's decipher buffer (or Base64-decoded into it), and deciphered there.
    // The plain bytes, valid until the next call; none when the cipher text was refused.
    std::optional<std::span<const std::uint8_t>> XXTEA_De(std::span<const std::uint8_t> bytes,
                                                          std::string_view key, bool isBase64Decode);

    // Once per frame: pumps the WebSocket context, then drains every connection of a snapshot
    // of the map. An exception from a callback leaves the frame step; the records not yet
    // dispatched wait for the next one.
    void Update() override;
    // CloseAllConnections, then the script functions of the three callbacks are released.
    void OnDestroy() override;

    OnConnectCallback onConnectCallback;
    OnDisconnectCallback onDisconnectCallback;
    OnMessageCallback onMessageCallback;

private:
    void Dispatch(int connectionId, const NetworkMessage& msg);

    NetService& _service;
    std::map<int, std::shared_ptr<Connection>> _connectionMap;
    std::vector<std::shared_ptr<Connection>> _connectionList;
    NetworkMessage _sendMsg;
    ByteBuffer byteBuffToEncrypt;
    std::optional<std::vector<std::uint8_t>> commonKey;
    std::vector<std::uint8_t> _decipherBuffer;
};

} // namespace Zor
