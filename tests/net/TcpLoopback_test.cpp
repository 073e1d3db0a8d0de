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

TEST_F(TcpLoopbackTest, FloodPastTheInboundLimitWaitsForTheMainThreadAndLosesNothing) {
    auto c = ConnectClient();
    constexpr int Count = 3000; // about three times Connection::InboundByteLimit
    Bytes flood;
    for (int i = 0; i < Count; ++i) {
        const Bytes p =
            MakePacket(static_cast<std::uint16_t>(1000 + i), Pattern(4096, static_cast<std::uint8_t>(i)));
        flood.insert(flood.end(), p.begin(), p.end());
    }
    std::thread server([&] {
        EXPECT_TRUE(peer.Send(flood));
        peer.CloseOrderly();
    });

    // Without a frame the reads stop once the limit is waiting: at most one batch past it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (c->PendingBytes() < Connection::InboundByteLimit && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(c->PendingBytes(), Connection::InboundByteLimit);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(c->PendingBytes(), Connection::InboundByteLimit + Connection::BatchBytes);

    ASSERT_TRUE(drain->Until([&] { return drain->Has(Disconnected); }, std::chrono::seconds(30)));
    server.join();
    ASSERT_EQ(drain->events.size(), std::size_t{Count + 2});
    for (int i = 0; i < Count; ++i) {
        ASSERT_EQ(drain->events[1 + i].cmd, 1000 + i) << "in order, none lost";
        ASSERT_EQ(drain->events[1 + i].body, Pattern(4096, static_cast<std::uint8_t>(i)));
    }
    EXPECT_EQ(drain->events.back().cmd, Disconnected);
}

// A server that reads nothing: the packets pile up in the client's send queue until the bound,
// which ends the connection with its one disconnect; the queue never holds more than the bound.
TEST_F(TcpLoopbackTest, AServerThatReadsNothingEndsTheConnectionAtTheSendQueueBound) {
    constexpr std::size_t Limit = 1 << 20;
    service.SetSendQueueLimit(Limit);
    peer.ShrinkReceiveBuffer();
    auto c = TcpConnection::Create(service, 8, "127.0.0.1", peer.Port());
    ASSERT_TRUE(peer.AcceptWithoutReading());
    drain = std::make_unique<FrameDrain>(service, *c);
    ASSERT_TRUE(drain->Until([&] { return drain->Has(Connected); }));

    const Bytes packet = MakePacket(60, Pattern(64 * 1024 - 15, 1));
    std::size_t mostQueued = 0;
    for (int sends = 0; sends < 2000 && !drain->Has(Disconnected); ++sends) {
        SendBytes(*c, packet);
        mostQueued = std::max(mostQueued, c->QueuedSendBytes());
        drain->Step();
    }
    ASSERT_TRUE(drain->Until([&] { return drain->Has(Disconnected); }));
    for (int i = 0; i < 20; ++i) {
        drain->Step();
    }
    EXPECT_EQ(drain->Count(Disconnected), 1u);
    EXPECT_LE(mostQueued, Limit);
    EXPECT_GT(mostQueued, Limit - packet.size()) << "the queue filled up to the bound";
    EXPECT_TRUE(c->IsClosed());
    EXPECT_TRUE(log.Contains(LogType::Error, "TcpConnection:Send Queue Is Full!! _id = 8"));
}

// The same server with room in the queue: a write that makes no progress for the time-out ends
// the connection.
TEST_F(TcpLoopbackTest, AWriteThatMakesNoProgressForTheTimeOutEndsTheConnection) {
    service.SetSendQueueLimit(std::size_t{256} << 20);
    service.SetSendTimeout(std::chrono::milliseconds(300));
    peer.ShrinkReceiveBuffer();
    auto c = TcpConnection::Create(service, 9, "127.0.0.1", peer.Port());
    ASSERT_TRUE(peer.AcceptWithoutReading());
    drain = std::make_unique<FrameDrain>(service, *c);
    ASSERT_TRUE(drain->Until([&] { return drain->Has(Connected); }));

    const Bytes packet = MakePacket(61, Pattern(64 * 1024 - 15, 2));
    for (int sends = 0; sends < 400 && !drain->Has(Disconnected); ++sends) {
        SendBytes(*c, packet); // 25 MiB: more than the kernel's buffers take
    }
    ASSERT_TRUE(drain->Until([&] { return drain->Has(Disconnected); }));
    for (int i = 0; i < 20; ++i) {
        drain->Step();
    }
    EXPECT_EQ(drain->Count(Disconnected), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "TcpConnection:Send Time Out!! _id = 9"));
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
        EXPECT_EQ(c->NextMessage()->cmd, Disconnected) << addr;
        EXPECT_FALSE(c->HasMessage()) << addr;
    }
}

} // namespace
} // namespace Zor
