// The console's text forms: relay addresses and forwarded log lines.
#include "platform/remotedebug/RelaySession.h"
#include "platform/remotedebug/VemoRemoteDebugInstall.h"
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

TEST(VemoRemoteDebugInstall, TheExceptionListKeepsTheNewest101) {
    auto& list = VemoRemoteDebuger::AllExceptions;
    list.clear();
    for (int i = 1; i <= 150; ++i) {
        VemoRemoteDebugInstall::CollectException("Exception " + std::to_string(i), "at " + std::to_string(i));
    }
    // The oldest entry goes before a new one whenever the list already holds more than 100.
    ASSERT_EQ(list.size(), 101u);
    EXPECT_EQ(list.front(), "\r\nException 50\r\nat 50");
    EXPECT_EQ(list.back(), "\r\nException 150\r\nat 150");
    VemoRemoteDebugInstall::CollectException("a plain line", "");
    EXPECT_EQ(list.size(), 101u) << "a line that is kept by no rule changes nothing";
    VemoRemoteDebugInstall::CollectException("stack traceback: x", "");
    EXPECT_EQ(list.front(), "\r\nException 51\r\nat 51");
    EXPECT_EQ(list.back(), "\r\nstack traceback: x");
    list.clear();
}

} // namespace
