#pragma once
// The connections of the scripts, by the ids they choose: connecting, the shared outgoing
// header, the send path (with the body cipher when the flag asks for it) and the per-frame drain
// that turns every inbound record into a connect, disconnect or message callback.
//
// This is the host core of the component; the callbacks are plain function objects here, and the
// script registration wires script callbacks into them. Everything runs on the main thread.
#include "net/ByteBuffer.h"
#include "net/Connection.h"
#include "net/NetService.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zor {

class ConnectionManager {
public:
    using OnConnectCallback = std::function<void(int connectionId)>;
    using OnDisconnectCallback = std::function<void(int connectionId)>;
    using OnMessageCallback =
        std::function<void(int connectionId, std::uint16_t cmd, const LuaByteBuffer& dataBuff)>;

    explicit ConnectionManager(NetService& service = NetService::Shared());
    // Closes every connection (no events), then releases the callbacks.
    ~ConnectionManager();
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

    // Once per frame: pumps the WebSocket context, then drains every connection of a snapshot
    // of the map. An exception from a callback leaves the frame step; the records not yet
    // dispatched wait for the next one.
    void Update();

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
};

} // namespace Zor
