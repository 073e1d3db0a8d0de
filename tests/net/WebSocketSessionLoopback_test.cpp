// The engine's WebSocket session on its own, on a context that the test runs: the time-outs and
// the one close that ends every session.
#include "TcpPeer.h"
#include "engine/websocket/WebSocketSession.h"

#include <boost/asio/io_context.hpp>

#include <gtest/gtest.h>

namespace {

using engine::WebSocketSession;
using namespace std::chrono_literals;

struct Seen {
    std::vector<WebSocketSession::Stage> errors;
    std::vector<std::uint16_t> closes;
    bool opened = false;
};

WebSocketSession::Events Record(Seen& seen) {
    WebSocketSession::Events events;
    events.onOpen = [&seen] {
        seen.opened = true;
    };
    events.onError = [&seen](WebSocketSession::Stage stage, const std::string&) {
        seen.errors.push_back(stage);
    };
    events.onClose = [&seen](std::uint16_t code, const std::string&) {
        seen.closes.push_back(code);
    };
    return events;
}

// A server whose TCP connection is made and that never says a word: the TLS handshake (wss) or the
// upgrade (ws) never completes, and the time-out ends the session.
struct TimeoutCase {
    const char* name;
    const char* scheme;
    WebSocketSession::Stage stage;
};
void PrintTo(const TimeoutCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionTimeoutTest : public ::testing::TestWithParam<TimeoutCase> {};

TEST_P(SessionTimeoutTest, ASilentServerEndsTheSessionAtTheTimeOutWithOneClose) {
    peers::TcpPeer silent;
    boost::asio::io_context io;
    Seen seen;
    WebSocketSession::Options options;
    options.connectTimeout = 200ms;
    options.handshakeTimeout = 200ms;
    auto session = WebSocketSession::Create(
        io, std::string(GetParam().scheme) + "://127.0.0.1:" + std::to_string(silent.Port()) + "/", options,
        Record(seen));
    session->Connect(); // the listener's backlog completes the TCP connection; nobody reads
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (seen.closes.empty() && std::chrono::steady_clock::now() < deadline) {
        io.run_for(10ms);
    }
    io.run_for(300ms); // nothing else may follow
    EXPECT_FALSE(seen.opened);
    ASSERT_EQ(seen.errors.size(), 1u);
    EXPECT_EQ(seen.errors[0], GetParam().stage);
    EXPECT_EQ(seen.closes, (std::vector<std::uint16_t>{WebSocketSession::AbnormalClosure}));
}

INSTANTIATE_TEST_SUITE_P(Stages, SessionTimeoutTest,
                         ::testing::Values(TimeoutCase{"tlsHandshake", "wss", WebSocketSession::Stage::Tls},
                                           TimeoutCase{"upgrade", "ws", WebSocketSession::Stage::Handshake}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SessionTest, AnAddressThatDoesNotParseFailsLaterNotInsideConnect) {
    boost::asio::io_context io;
    Seen seen;
    WebSocketSession::Options options;
    options.requireTls = true;
    for (const char* url : {"ws://127.0.0.1:1/", "http://127.0.0.1/", "wss://:1/"}) {
        seen = {};
        auto session = WebSocketSession::Create(io, url, options, Record(seen));
        session->Connect();
        EXPECT_TRUE(seen.closes.empty()) << url;
        io.restart();
        io.run();
        ASSERT_EQ(seen.errors.size(), 1u) << url;
        EXPECT_EQ(seen.errors[0], WebSocketSession::Stage::Url) << url;
        EXPECT_EQ(seen.closes.size(), 1u) << url;
    }
}

} // namespace
