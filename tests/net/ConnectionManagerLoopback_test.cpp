// ConnectionManager against real TCP servers on 127.0.0.1, frames stepped by the test.
#include "TcpPeer.h"
#include "net/ConnectionManager.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>

namespace Zor {
namespace {

using engine::LogCapture;
using engine::LogType;
using peers::Bytes;
using peers::MakePacket;
using peers::TcpPeer;

struct Call {
    char kind; // 'c'onnect, 'd'isconnect, 'm'essage
    int id;
    std::uint16_t cmd;
    Bytes body;
};

Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

LuaByteBuffer Buffer(const std::string& text) {
    return LuaByteBuffer(Bytes(text.begin(), text.end()));
}

class ConnectionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        manager.onConnectCallback = ConnectionManager::OnConnectCallback::FromFunction([this](int id) {
            calls.push_back({'c', id, 0, {}});
        });
        manager.onDisconnectCallback = ConnectionManager::OnDisconnectCallback::FromFunction([this](int id) {
            calls.push_back({'d', id, 0, {}});
        });
        using OnMessage = ConnectionManager::OnMessageCallback;
        manager.onMessageCallback = OnMessage::FromFunction([this](int id, std::uint16_t cmd,
                                                                   const LuaByteBuffer& body) {
            calls.push_back({'m', id, cmd, Bytes(body.buffer.begin(), body.buffer.begin() + body.Length)});
        });
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            manager.Update();
            if (done()) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::size_t Count(char kind) const {
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.kind == kind; }));
    }

    void ConnectTo(TcpPeer& peer, int id) {
        manager.Connect(id, "127.0.0.1", peer.Port());
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(Until([&] { return Count('c') > 0; }));
    }

    LogCapture log;
    NetService service;
    ConnectionManager manager{service};
    std::vector<Call> calls;
};

struct CipherCase {
    const char* name;
    bool key;
    int flag;
    std::string body;
    std::uint32_t len;
    const char* bodyHex; // what the server receives
};
void PrintTo(const CipherCase& c, std::ostream* os) {
    *os << c.name;
}

class ConnectionManagerCipherTest : public ConnectionManagerTest,
                                    public ::testing::WithParamInterface<CipherCase> {};

TEST_P(ConnectionManagerCipherTest, SendsTheHeaderAndThePlainOrEncipheredBody) {
    const CipherCase& c = GetParam();
    TcpPeer peer;
    ConnectTo(peer, 1);
    if (c.key) {
        manager.SetXXTEACommonKey(Buffer("0123456789abcdef"));
    }
    manager.SetPkgFlag(c.flag);
    manager.SetPkgUin(0xA1B2C3D4);
    manager.SetPkgRoleId(77);
    manager.SendMessage(1, 300, Buffer(c.body));
    const auto got = peer.WaitPackets(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].len, c.len);
    EXPECT_EQ(got[0].flag, c.flag & 0xFF);
    EXPECT_EQ(got[0].cmd, 300);
    EXPECT_EQ(got[0].uin, 0xA1B2C3D4u);
    EXPECT_EQ(got[0].roleId, 77u);
    EXPECT_EQ(got[0].body, FromHex(c.bodyHex));
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ConnectionManagerCipherTest,
    ::testing::Values(CipherCase{"keyAndFlag4", true, 4, "hello", 23, "f77473ad4d131ca5"},
                      CipherCase{"keyAndFlag4Empty", true, 4, "", 23, "c16a5c3ba5872e8a"},
                      CipherCase{"flagKeptToLowByte", true, 0x105, "12345678", 31,
                                 "09cdd4792447f324931be536dfa1c262"},
                      CipherCase{"keyWithoutFlag", true, 0, "hello", 20, "68656c6c6f"},
                      CipherCase{"flagWithoutKey", false, 4, "hello", 20, "68656c6c6f"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionManagerTest, SendToAnUnknownIdLogsAndSendsNothing) {
    manager.SendMessage(9, 12, Buffer("abc"));
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "ConnectionManager:SendMessage:Can not find connection!connectionId = 9, "
                             "cmd = 12, dataLen = 3"));
}

TEST_F(ConnectionManagerTest, ABodyTooLargeForTheSendBufferFailsBeforeAnythingIsWritten) {
    TcpPeer peer;
    ConnectTo(peer, 1);
    manager.SendMessage(1, 5, LuaByteBuffer(Bytes(Connection::SendBufferSize - 15 + 1, 1)));
    EXPECT_TRUE(log.Contains(LogType::Error, "NetworkMessage:Encode Failed!!"));
    manager.SendMessage(1, 6, LuaByteBuffer(Bytes(Connection::SendBufferSize - 15, 2)));
    const auto got = peer.WaitPackets(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].cmd, 6) << "the refused one never reached the wire";
    EXPECT_EQ(got[0].len, std::uint32_t{Connection::SendBufferSize});
}

TEST_F(ConnectionManagerTest, ConnectingAnIdAgainReplacesTheConnectionSilently) {
    TcpPeer first, second;
    ConnectTo(first, 1);
    manager.Connect(1, "127.0.0.1", second.Port());
    ASSERT_TRUE(second.Accept());
    EXPECT_TRUE(first.WaitClientClosed());
    first.Send(MakePacket(40, {}));
    second.Send(MakePacket(41, {}));
    ASSERT_TRUE(Until([&] { return Count('m') == 1 && Count('c') == 2; }));
    for (int i = 0; i < 20; ++i) {
        manager.Update();
    }
    EXPECT_EQ(Count('d'), 0u) << "the replaced connection raises nothing";
    EXPECT_EQ(calls.back().cmd, 41);
}

TEST_F(ConnectionManagerTest, ServerCommandTwoIsADisconnectCallbackWhileTheConnectionStaysOpen) {
    TcpPeer peer;
    ConnectTo(peer, 3);
    peer.Send(MakePacket(2, {1, 2, 3}));
    peer.Send(MakePacket(50, {4}));
    ASSERT_TRUE(Until([&] { return Count('m') == 1; }));
    ASSERT_EQ(Count('d'), 1u);
    EXPECT_EQ(calls[1].kind, 'd');
    EXPECT_EQ(calls[1].id, 3);
    EXPECT_EQ(calls[2].body, Bytes{4});
    EXPECT_FALSE(manager.FindConnection(3)->IsClosed());
}

TEST_F(ConnectionManagerTest, DisconnectingInsideACallbackStillDeliversTheRestOfThatFrame) {
    TcpPeer peer;
    ConnectTo(peer, 4);
    Bytes three;
    for (std::uint16_t cmd : {60, 61, 62}) {
        const Bytes p = MakePacket(cmd, {});
        three.insert(three.end(), p.begin(), p.end());
    }
    auto connection = manager.FindConnection(4);
    peer.Send(three);
    // Wait without a frame until all three are queued, then run the one frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (connection->PendingMessages() < 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(connection->PendingMessages(), 3);
    manager.onMessageCallback = ConnectionManager::OnMessageCallback::FromFunction(
        [this](int id, std::uint16_t cmd, const LuaByteBuffer&) {
            calls.push_back({'m', id, cmd, {}});
            manager.Disconnect(id);
        });
    manager.Update();
    EXPECT_EQ(Count('m'), 3u);
    EXPECT_EQ(manager.FindConnection(4), nullptr);
}

TEST_F(ConnectionManagerTest, ACallbackErrorLeavesTheFrameAndTheRestWaitsForTheNext) {
    TcpPeer peer;
    ConnectTo(peer, 5);
    auto connection = manager.FindConnection(5);
    Bytes two = MakePacket(70, {});
    const Bytes b = MakePacket(71, {});
    two.insert(two.end(), b.begin(), b.end());
    peer.Send(two);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (connection->PendingMessages() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    manager.onMessageCallback = ConnectionManager::OnMessageCallback::FromFunction(
        [this](int id, std::uint16_t cmd, const LuaByteBuffer&) {
            calls.push_back({'m', id, cmd, {}});
            if (cmd == 70) {
                throw std::runtime_error("script error");
            }
        });
    EXPECT_THROW(manager.Update(), std::runtime_error);
    EXPECT_EQ(Count('m'), 1u);
    manager.Update();
    EXPECT_EQ(Count('m'), 2u);
    EXPECT_EQ(calls.back().cmd, 71);
}

TEST_F(ConnectionManagerTest, DestructionClosesEveryConnectionWithoutEvents) {
    TcpPeer a, b;
    int events = 0;
    {
        ConnectionManager scoped{service};
        scoped.onDisconnectCallback =
            ConnectionManager::OnDisconnectCallback::FromFunction([&](int) { ++events; });
        scoped.Connect(1, "127.0.0.1", a.Port());
        scoped.Connect(2, "127.0.0.1", b.Port());
        ASSERT_TRUE(a.Accept());
        ASSERT_TRUE(b.Accept());
    }
    EXPECT_TRUE(a.WaitClientClosed());
    EXPECT_TRUE(b.WaitClientClosed());
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace Zor
