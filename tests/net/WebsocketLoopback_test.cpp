// WebsocketConnection against a real TLS WebSocket server on 127.0.0.1, with certificates made
// at test start and the client's trust store pointed at the test CA.
#include "FrameDrain.h"
#include "TcpPeer.h"
#include "WssPeer.h"
#include "net/WebsocketConnection.h"
#include "support/TestFolder.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Zor {
namespace {

using engine::Format;
using engine::LogCapture;
using engine::LogType;
using peers::MakePacket;
using peers::MakeRawLength;
using peers::TestCertificates;
using peers::WssPeer;
using test::Bytes;
using test::FrameDrain;
using test::SendBytes;

constexpr std::uint16_t Connected = Connection::CmdConnected;
constexpr std::uint16_t Disconnected = Connection::CmdDisconnected;

const TestCertificates& Trusted() {
    static const TestCertificates certs = TestCertificates::Make({"127.0.0.1"}, {"localhost"});
    return certs;
}

class WebsocketLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Trusted().WriteCa(folder.path() / "ca.pem");
        service.SetTrustedCaFile((folder.path() / "ca.pem").string());
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    std::string Address(int port) const { return Format("wss://{0}:{1}", "127.0.0.1", port); }

    std::shared_ptr<WebsocketConnection> ConnectClient(WssPeer& server) {
        auto c = WebsocketConnection::Create(service, 5, Address(server.Port()));
        drain = std::make_unique<FrameDrain>(service, *c);
        EXPECT_TRUE(drain->Until([&] { return drain->Has(Connected); }));
        EXPECT_TRUE(server.WaitOpen());
        return c;
    }

    // A few more frames, so that anything that should not come would.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            drain->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    LogCapture log;
    enginetest::TestFolder folder;
    NetService service;
    std::unique_ptr<FrameDrain> drain;
};

TEST_F(WebsocketLoopbackTest, CarriesOnePacketPerMessageAndDropsMalformedOnes) {
    WssPeer server(Trusted());
    auto c = ConnectClient(server);
    EXPECT_TRUE(log.Contains(LogType::Log, "WebsocketConnection:ConnectAsync " + Address(server.Port())));
    EXPECT_TRUE(log.Contains(LogType::Log, "WebsocketConnection:OnOpen"));

    const Bytes out1 = MakePacket(20, {1, 2, 3}, 4, 77, 88);
    const Bytes out2 = MakePacket(21, {});
    SendBytes(*c, out1);
    SendBytes(*c, out2);
    ASSERT_TRUE(
        drain->Until([&] { return server.WaitMessages(2, std::chrono::milliseconds(0)).size() == 2; }));
    const auto sent = server.WaitMessages(2);
    EXPECT_EQ(sent[0].data, out1);
    EXPECT_EQ(sent[1].data, out2);
    EXPECT_TRUE(sent[0].binary && sent[1].binary);

    const Bytes a = MakePacket(300, {9, 8, 7}, 1, 2, 3);
    const Bytes b = MakePacket(301, Bytes(5000, 0x42));
    server.SendBinary(a);
    server.SendBinary(Bytes{0, 0, 3});                // too small for the length field
    server.SendBinary(MakeRawLength(20, 19));         // says 20, holds 19
    server.SendBinary(MakeRawLength(10, 10));         // fits its length, holds no header
    server.SendBinary(MakePacket(Disconnected, {5})); // reserved commands are events only
    server.SendBinary(MakePacket(Connected, {}));
    server.SendBinary(b);
    ASSERT_TRUE(drain->Until([&] { return drain->events.size() == 5; }));
    const auto& e = drain->events;
    EXPECT_EQ(e[1].cmd, 300);
    EXPECT_EQ(e[1].body, (Bytes{9, 8, 7}));
    EXPECT_EQ(e[1].uin, 2u);
    EXPECT_EQ(e[2].cmd, Disconnected);
    EXPECT_EQ(e[3].cmd, Connected);
    EXPECT_EQ(e[4].cmd, 301);
    EXPECT_EQ(e[4].body, Bytes(5000, 0x42));
    EXPECT_TRUE(log.Contains(LogType::Error, "WebsocketConnection:Message Len Is To Small!! recvLen = 3"));
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "WebsocketConnection:Message Len Is Not Fit!! recvLen = 19, msgLen = 20"));
    EXPECT_TRUE(log.Contains(LogType::Error, "WebsocketConnection:Message Len Is To Small!! recvLen = 10"));

    EXPECT_FALSE(c->IsClosed());
    SendBytes(*c, out2);
    EXPECT_TRUE(
        drain->Until([&] { return server.WaitMessages(3, std::chrono::milliseconds(0)).size() == 3; }));
}

struct CloseCase {
    std::uint16_t code;
    const char* reason;
};
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.code << " " << c.reason;
}

class WebsocketCloseTest : public WebsocketLoopbackTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(WebsocketCloseTest, ServerCloseIsLoggedAndRaisesOneDisconnect) {
    WssPeer server(Trusted());
    auto c = ConnectClient(server);
    server.CloseWith(GetParam().code, GetParam().reason);
    ASSERT_TRUE(drain->Until([&] { return drain->Has(Disconnected); }));
    Settle();
    EXPECT_EQ(drain->Count(Disconnected), 1u);
    EXPECT_TRUE(log.Contains(LogType::Log, Format("WebsocketConnection:OnClose:reason = {0}, code = {1}",
                                                  GetParam().reason, GetParam().code)));
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Codes, WebsocketCloseTest,
                         ::testing::Values(CloseCase{1000, "bye"}, CloseCase{4001, "kick"}));

// A server's close frame is the close, whatever the server does next: it keeps the connection
// open and never answers, or it drops TCP without a TLS shutdown.
struct CloseFrameCase {
    const char* name;
    std::uint16_t code;
    const char* reason;
    bool drop;
};
void PrintTo(const CloseFrameCase& c, std::ostream* os) {
    *os << c.name;
}

class WebsocketCloseFrameTest : public WebsocketLoopbackTest,
                                public ::testing::WithParamInterface<CloseFrameCase> {};

TEST_P(WebsocketCloseFrameTest, TheCloseFrameAloneRaisesOneDisconnectWithItsCodeAndReason) {
    WssPeer server(Trusted());
    auto c = ConnectClient(server);
    server.SendCloseFrameOnly(GetParam().code, GetParam().reason, GetParam().drop);
    ASSERT_TRUE(drain->Until([&] { return drain->Has(Disconnected); }));
    Settle();
    EXPECT_EQ(drain->Count(Disconnected), 1u);
    EXPECT_TRUE(log.Contains(LogType::Log, Format("WebsocketConnection:OnClose:reason = {0}, code = {1}",
                                                  GetParam().reason, GetParam().code)));
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_TRUE(c->IsClosed());
}

INSTANTIATE_TEST_SUITE_P(Servers, WebsocketCloseFrameTest,
                         ::testing::Values(CloseFrameCase{"keepsTheConnection", 4001, "kick", false},
                                           CloseFrameCase{"dropsWithoutTlsShutdown", 4002, "gone", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebsocketLoopbackTest, AbruptDropRaisesOneDisconnect) {
    WssPeer server(Trusted());
    auto c = ConnectClient(server);
    server.Drop();
    ASSERT_TRUE(drain->Until([&] { return drain->Has(Disconnected); }));
    Settle();
    EXPECT_EQ(drain->Count(Disconnected), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "WebsocketConnection:OnError:Message = "));
}

struct RefusedCase {
    const char* name;
    TestCertificates (*serverCertificates)();
    bool serverAnswers;
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class WebsocketRefusedTest : public WebsocketLoopbackTest,
                             public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(WebsocketRefusedTest, FailedConnectOrHandshakeIsOneDisconnect) {
    std::optional<WssPeer> server;
    int port = peers::TcpPeer::RefusedPort();
    if (GetParam().serverAnswers) {
        server.emplace(GetParam().serverCertificates());
        port = server->Port();
    }
    auto c = WebsocketConnection::Create(service, 6, Address(port));
    drain = std::make_unique<FrameDrain>(service, *c);
    ASSERT_TRUE(drain->Until([&] { return drain->Has(Disconnected); }));
    Settle();
    ASSERT_EQ(drain->events.size(), 1u) << "no connect event, one disconnect";
    EXPECT_TRUE(log.Contains(LogType::Error, "WebsocketConnection:OnError:Message = "));
    EXPECT_TRUE(log.Contains(LogType::Log, "WebsocketConnection:OnClose:reason = , code = 1006"));
    if (server) {
        EXPECT_FALSE(server->WaitOpen(std::chrono::milliseconds(0)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Peers, WebsocketRefusedTest,
    ::testing::Values(RefusedCase{"unknownCa",
                                  [] { return TestCertificates::Make({"127.0.0.1"}, {"localhost"}); }, true},
                      RefusedCase{"refusedPort", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The other-address case must fail on the name alone: its chain is trusted.
TEST_F(WebsocketLoopbackTest, CertificateForAnotherAddressFailsEvenWithATrustedChain) {
    const TestCertificates other = TestCertificates::Make({"127.0.0.2"}, {"example.test"});
    other.WriteCa(folder.path() / "other.pem");
    service.SetTrustedCaFile((folder.path() / "other.pem").string());
    WssPeer server(other);
    auto c = WebsocketConnection::Create(service, 6, Address(server.Port()));
    FrameDrain d(service, *c);
    ASSERT_TRUE(d.Until([&] { return d.Has(Disconnected); }));
    EXPECT_FALSE(d.Has(Connected));
}

TEST_F(WebsocketLoopbackTest, ClientCloseSendsACloseFrameAndRaisesNothing) {
    WssPeer server(Trusted());
    auto c = ConnectClient(server);
    c->Close();
    SendBytes(*c, MakePacket(9, {}));
    ASSERT_TRUE(drain->Until([&] { return server.WaitClientClose(std::chrono::milliseconds(0)); }));
    Settle();
    EXPECT_EQ(drain->events.size(), 1u) << "only the connect event";
    EXPECT_TRUE(server.WaitMessages(0).empty()) << "the send after closing did nothing";
}

TEST_F(WebsocketLoopbackTest, FloodPastTheRingPausesReadsAndLosesNothing) {
    WssPeer server(Trusted());
    auto c = ConnectClient(server);
    constexpr int Count = 1500;
    for (int i = 0; i < Count; ++i) {
        server.SendBinary(MakePacket(static_cast<std::uint16_t>(1000 + i), {}));
    }
    // Events arrive while nobody drains: the ring fills to its 1,023 slots and reading stops.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (c->PendingMessages() < Connection::RingSlots - 1 && std::chrono::steady_clock::now() < deadline) {
        service.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(c->PendingMessages(), Connection::RingSlots - 1);
    ASSERT_TRUE(drain->Until([&] { return drain->events.size() == Count + 1; }));
    for (int i = 0; i < Count; ++i) {
        ASSERT_EQ(drain->events[1 + i].cmd, 1000 + i);
    }
}

} // namespace
} // namespace Zor
