// The trust store of secure WebSockets as a game team sets it: the "TrustedCaFile" setting of
// config.ini, read by the host's network service, against a TLS WebSocket server on 127.0.0.1.
#include "FrameDrain.h"
#include "WssPeer.h"
#include "core/config/AppConfigKey.h"
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "net/ConnectionManager.h"
#include "net/WebsocketConnection.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Zor {
namespace {

using engine::LogCapture;
using engine::LogType;
using peers::TestCertificates;
using peers::WssPeer;
using test::FrameDrain;

// One CA for the whole run: the host's service keeps the trust store it built first.
const TestCertificates& Certificates() {
    static const TestCertificates certs = TestCertificates::Make({"127.0.0.1"}, {"localhost"});
    return certs;
}

class TrustSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Platform::Reset(folder.str());
        Utility::ResetForTests();
    }
    void TearDown() override {
        Utility::ResetForTests();
        engine::Platform::Reset();
        engine::Log::SetEcho(true);
    }

    std::filesystem::path ConfigFolder() const {
        return std::filesystem::path(Utility::GetAppConfigPath()).parent_path();
    }

    LogCapture log;
    enginetest::TestFolder folder;
};

// The only test here that uses the host's shared service, so it is the one that starts it.
TEST_F(TrustSettingTest, TheHostTrustsTheCaNamedInConfigRelativeToItsFolder) {
    std::filesystem::create_directories(ConfigFolder() / "certs");
    Certificates().WriteCa(ConfigFolder() / "certs" / "ca.pem");
    Utility::WriteAppConfig(AppConfigKey::TrustedCaFile, "certs/ca.pem");
    EXPECT_EQ(NetService::ConfiguredTrustedCaFile(), (ConfigFolder() / "certs" / "ca.pem").string());

    WssPeer server(Certificates());
    ConnectionManager manager; // on the host's service
    std::vector<char> calls;
    manager.onConnectCallback =
        ConnectionManager::OnConnectCallback::FromFunction([&](int) { calls.push_back('c'); });
    manager.onDisconnectCallback =
        ConnectionManager::OnDisconnectCallback::FromFunction([&](int) { calls.push_back('d'); });
    manager.ConnectWS(1, "127.0.0.1", server.Port());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (calls.empty() && std::chrono::steady_clock::now() < deadline) {
        manager.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(calls, std::vector<char>{'c'}) << "connected, verified against the configured CA";
    EXPECT_TRUE(server.WaitOpen());
    EXPECT_FALSE(log.Contains(LogType::Error, "NetService:Load Trust Store Failed!!"));
}

TEST_F(TrustSettingTest, WithoutTheSettingTheSystemStoreRefusesAPrivateCa) {
    EXPECT_EQ(NetService::ConfiguredTrustedCaFile(), "");
    Utility::WriteAppConfig(AppConfigKey::TrustedCaFile, "");
    EXPECT_EQ(NetService::ConfiguredTrustedCaFile(), "") << "empty is the system's store too";

    NetService service;
    service.SetTrustedCaFile(NetService::ConfiguredTrustedCaFile());
    WssPeer server(Certificates());
    auto c = WebsocketConnection::Create(service, 2, engine::Format("wss://127.0.0.1:{0}", server.Port()));
    FrameDrain drain(service, *c);
    ASSERT_TRUE(drain.Until([&] { return drain.Has(Connection::CmdDisconnected); }));
    EXPECT_FALSE(drain.Has(Connection::CmdConnected));
}

TEST_F(TrustSettingTest, AnAbsolutePathIsTakenAsItIs) {
    const std::string path = (folder.path() / "elsewhere" / "ca.pem").string();
    Utility::WriteAppConfig(AppConfigKey::TrustedCaFile, path);
    EXPECT_EQ(NetService::ConfiguredTrustedCaFile(), path);
}

} // namespace
} // namespace Zor
