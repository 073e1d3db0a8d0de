// The console's text forms: relay addresses and forwarded log lines.
#include "platform/remotedebug/RelaySession.h"
#include "platform/remotedebug/VemoRemoteDebuger.h"

#include <gtest/gtest.h>

namespace {

using VemoRemoteDebug::RelayAddress;

TEST(RelayAddress, ParsesSchemeHostPortAndTarget) {
    struct Case {
        const char* url;
        bool ok;
        bool secure;
        const char* host;
        const char* port;
        const char* target;
    };
    const Case cases[] = {
        {"ws://relay.example:8080/websocket", true, false, "relay.example", "8080", "/websocket"},
        {"wss://relay.example/websocket", true, true, "relay.example", "443", "/websocket"},
        {"ws://127.0.0.1:9", true, false, "127.0.0.1", "9", "/"},
        {"ws://[::1]:7000/w", true, false, "::1", "7000", "/w"},
        {"ws://relay:http/w", false, false, "", "", ""},
        {"http://relay/w", false, false, "", "", ""},
        {"ws:///w", false, false, "", "", ""},
    };
    for (const auto& c : cases) {
        RelayAddress a;
        ASSERT_EQ(RelayAddress::Parse(c.url, a), c.ok) << c.url;
        if (c.ok) {
            EXPECT_EQ(a.secure, c.secure) << c.url;
            EXPECT_EQ(a.host, c.host) << c.url;
            EXPECT_EQ(a.port, c.port) << c.url;
            EXPECT_EQ(a.target, c.target) << c.url;
        }
    }
}

TEST(VemoRemoteDebuger, LogLinesCarryTheSerialTheTypeAndForExceptionsTheStack) {
    using engine::LogType;
    EXPECT_EQ(VemoRemoteDebuger::LogLine(2, LogType::Log, "hi", "st"), "2 Log hi");
    EXPECT_EQ(VemoRemoteDebuger::LogLine(3, LogType::Error, "LuaException: x", "at a"),
              "3 Error LuaException: x\r\nat a");
    EXPECT_EQ(VemoRemoteDebuger::LogLine(4, LogType::Warning, "an exception here", "at a"),
              "4 Warning an exception here\r\nat a");
}

} // namespace
