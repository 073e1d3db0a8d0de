// TcpConnection against a real TCP server on 127.0.0.1.
#include "FrameDrain.h"
#include "TcpPeer.h"
#include "net/TcpConnection.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Zor {
namespace {

using engine::LogCapture;
using engine::LogType;
using peers::MakePacket;
using peers::MakeRawLength;
using peers::TcpPeer;
using test::Bytes;
using test::FrameDrain;
using test::SendBytes;

constexpr std::uint16_t Connected = Connection::CmdConnected;
constexpr std::uint16_t Disconnected = Connection::CmdDisconnected;

Bytes Pattern(std::size_t n, std::uint8_t seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) {
        b[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
    return b;
}

class TcpLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Connects a client to the peer and waits for the connect event.
    std::shared_ptr<TcpConnection> ConnectClient() {
        auto c = TcpConnection::Create(service, 7, "127.0.0.1", peer.Port());
        EXPECT_TRUE(peer.Accept());
        drain = std::make_unique<FrameDrain>(service, *c);
        EXPECT_TRUE(drain->Until([&] { return drain->Has(Connected); }));
        return c;
    }

    LogCapture log;
    NetService service;
    TcpPeer peer;
    std::unique_ptr<FrameDrain> drain;
};

TEST_F(TcpLoopbackTest, SendsGoOutWholeAndInOrderEvenWhenTheyOverlap) {
    auto c = ConnectClient();
    // The big one is still being written when the small ones are handed over.
    const std::vector<Bytes> packets = {MakePacket(10, Pattern(Connection::SendBufferSize - 15, 1), 4, 1, 2),
                                        MakePacket(11, {}),
                                        MakePacket(12, Pattern(100, 3), 0, 0xFFFFFFFF, 9)};
    for (const Bytes& p : packets) {
        SendBytes(*c, p);
    }
    auto got = peer.WaitPackets(3);
    ASSERT_EQ(got.size(), 3u);
    Bytes expected;
    for (const Bytes& p : packets) {
        expected.insert(expected.end(), p.begin(), p.end());
    }
    EXPECT_EQ(peer.Received(), expected) << "byte for byte";
    EXPECT_EQ(got[0].flag, 4);
    EXPECT_EQ(got[2].uin, 0xFFFFFFFFu);
}

TEST_F(TcpLoopbackTest, ScriptedServerPacketsArriveInOrderWithReservedCommandsAsEvents) {
    auto c = ConnectClient();
    const Bytes a = MakePacket(100, Pattern(5, 1), 3, 11, 22);
    const Bytes b = MakePacket(101, {});
    const Bytes split = MakePacket(102, Pattern(3000, 2));
    const Bytes biggest = MakePacket(103, Pattern(1048576 - 15, 4));
    Bytes coalesced = a;
    coalesced.insert(coalesced.end(), b.begin(), b.end());
    ASSERT_TRUE(peer.Send(coalesced));
    ASSERT_TRUE(peer.SendSplit(split, {3, 1000}));
    ASSERT_TRUE(peer.Send(MakePacket(Disconnected, Pattern(9, 5))));
    ASSERT_TRUE(peer.Send(MakePacket(Connected, {})));
    ASSERT_TRUE(peer.Send(biggest));

    ASSERT_TRUE(drain->Until([&] { return drain->events.size() == 7; }));
    const auto& e = drain->events;
    EXPECT_EQ(e[1].cmd, 100);
    EXPECT_EQ(e[1].body, Pattern(5, 1));
    EXPECT_EQ(e[1].flag, 3);
    EXPECT_EQ(e[1].uin, 11u);
    EXPECT_EQ(e[1].roleId, 22u);
    EXPECT_EQ(e[2].cmd, 101);
    EXPECT_TRUE(e[2].body.empty());
    EXPECT_EQ(e[3].cmd, 102);
    EXPECT_EQ(e[3].body, Pattern(3000, 2));
    EXPECT_EQ(e[4].cmd, Disconnected);
    EXPECT_EQ(e[5].cmd, Connected);
    EXPECT_EQ(e[6].cmd, 103);
    EXPECT_EQ(e[6].body.size(), 1048576u - 15);

    // A server's command 2 is only an event: the connection is still open.
    EXPECT_FALSE(c->IsClosed());
    SendBytes(*c, MakePacket(5, {}));
    EXPECT_EQ(peer.WaitPackets(1).size(), 1u);
}

struct EndCase {
    const char* name;
    void (*end)(TcpPeer&);
    bool logsAnError;
    bool peerStillReads = true;
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class TcpEndTest : public TcpLoopbackTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TcpEndTest, RaisesExactlyOneDisconnect) {
    auto c = ConnectClient();
    GetParam().end(peer);
    ASSERT_TRUE(drain->Until([&] { return drain->Has(Disconnected); }));
    // A few more frames: nothing else may follow.
    for (int i = 0; i < 20; ++i) {
        drain->Step();
    }
    EXPECT_EQ(drain->Count(Disconnected), 1u);
    EXPECT_TRUE(c->IsClosed());
    EXPECT_EQ(log.Count(LogType::Error) > 0, GetParam().logsAnError);
    if (GetParam().peerStillReads) {
        EXPECT_TRUE(peer.WaitClientClosed()) << "the client closed its socket";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TcpEndTest,
    ::testing::Values(EndCase{"orderlyClose", [](TcpPeer& p) { p.CloseOrderly(); }, false},
                      EndCase{"reset", [](TcpPeer& p) { p.Reset(); }, true, false},
                      EndCase{"lengthZero", [](TcpPeer& p) { p.Send(MakeRawLength(0, 15)); }, true},
                      EndCase{"lengthFourteen", [](TcpPeer& p) { p.Send(MakeRawLength(14, 14)); }, true},
                      EndCase{"lengthPastTheBuffer", [](TcpPeer& p) { p.Send(MakeRawLength(1048577, 64)); },
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TcpLoopbackTest, RefusedLengthIsLogged) {
    auto c = ConnectClient();
    peer.Send(MakeRawLength(3, 20));
    ASSERT_TRUE(drain->Until([&] { return drain->Has(Disconnected); }));
    EXPECT_TRUE(log.Contains(LogType::Error, "TcpConnection:Message Len Is Invalid!! _id = 7, msgLen = 3"));
}

TEST_F(TcpLoopbackTest, FloodPastTheRingWaitsForTheMainThreadAndLosesNothing) {
    auto c = ConnectClient();
    constexpr int Count = 1500;
    Bytes flood;
    for (int i = 0; i < Count; ++i) {
        const Bytes p = MakePacket(static_cast<std::uint16_t>(1000 + i), {static_cast<std::uint8_t>(i)});
        flood.insert(flood.end(), p.begin(), p.end());
    }
    ASSERT_TRUE(peer.Send(flood));
    peer.CloseOrderly();

    // Without a frame the ring fills up to its 1,023 slots and the reads stop there.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (c->PendingMessages() < Connection::RingSlots - 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(c->PendingMessages(), Connection::RingSlots - 1);

    ASSERT_TRUE(drain->Until([&] { return drain->Has(Disconnected); }));
    ASSERT_EQ(drain->events.size(), std::size_t{Count + 2});
    for (int i = 0; i < Count; ++i) {
        ASSERT_EQ(drain->events[1 + i].cmd, 1000 + i) << "in order, none lost";
    }
    EXPECT_EQ(drain->events.back().cmd, Disconnected);
}

TEST_F(TcpLoopbackTest, CloseRaisesNoEventAndLaterSendsDoNothing) {
    auto c = ConnectClient();
    c->Close();
    SendBytes(*c, MakePacket(9, Pattern(10, 1)));
    EXPECT_TRUE(peer.WaitClientClosed());
    peer.Send(MakePacket(50, {}));
    for (int i = 0; i < 20; ++i) {
        drain->Step();
    }
    EXPECT_EQ(drain->events.size(), 1u) << "only the connect event";
    EXPECT_TRUE(peer.Received().empty());
}

// Closing while writes and reads are in flight: the handlers still running hold the connection,
// and the socket is closed only on its strand (the sanitizer runs check that nothing is used after).
TEST_F(TcpLoopbackTest, CloseWhileSendsAndReceivesAreInFlight) {
    auto c = ConnectClient();
    std::thread flood([&] {
        for (int i = 0; i < 200; ++i) {
            if (!peer.Send(MakePacket(80, Pattern(2000, 1)))) {
                break;
            }
        }
    });
    for (int i = 0; i < 8; ++i) {
        SendBytes(*c, MakePacket(81, Pattern(Connection::SendBufferSize - 15, 2)));
    }
    c->Close();
    c.reset();
    drain.reset();
    EXPECT_TRUE(peer.WaitClientClosed());
    flood.join();
}

TEST_F(TcpLoopbackTest, RefusedPortLogsAndDisconnectsOnce) {
    const int port = TcpPeer::RefusedPort();
    auto c = TcpConnection::Create(service, 3, "127.0.0.1", port);
    FrameDrain d(service, *c);
    ASSERT_TRUE(d.Until([&] { return d.Has(Disconnected); }));
    for (int i = 0; i < 10; ++i) {
        d.Step();
    }
    EXPECT_EQ(d.events.size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, engine::Format("TcpConnection:Connect svr failed!! _id = 3, "
                                                            "_svrAddr = 127.0.0.1, _svrPort = {0}",
                                                            port)));
}

TEST_F(TcpLoopbackTest, AddressesThatAreNotNumericIPv4FailAtConstruction) {
    for (const char* addr : {"localhost", "::1", "127.0.0", "127.0.0.1 ", ""}) {
        auto c = TcpConnection::Create(service, 4, addr, peer.Port());
        ASSERT_TRUE(c->HasMessage()) << addr;
        EXPECT_EQ(c->PopMessage()->cmd, Disconnected) << addr;
        EXPECT_FALSE(c->HasMessage()) << addr;
    }
}

} // namespace
} // namespace Zor
