#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "platform/CrashReportSetup.h"
#include "support/PlatformFixture.h"
#include "support/RecordingCrashAgent.h"

#include <gmock/gmock.h>

namespace {

using platformtest::PlatformTest;
using ::testing::ElementsAre;
using Zor::CrashReportSetup;

struct CrashReportSetupTest : PlatformTest {
    std::shared_ptr<zortest::RecordingCrashAgent> agent = std::make_shared<zortest::RecordingCrashAgent>();
    void SetUp() override {
        PlatformTest::SetUp();
        engine::CrashReportAgent::Install(agent);
    }
    void TearDown() override {
        engine::CrashReportAgent::Install(nullptr);
        PlatformTest::TearDown();
    }
};

TEST_F(CrashReportSetupTest, ConfiguresTheAgentInEightStepsInOrder) {
    WriteConfig("Channel = vemo\nChannelId = 31\nVersion = 1.2.3\n");
    CrashReportSetup::crashAppIdForAndroid = "app-7";
    engine::GameObject::Create("launcher")->AddComponent<CrashReportSetup>();
    EXPECT_THAT(agent->calls,
                ElementsAre("ConfigDebugMode(false)", "ConfigDefault(vemo,31-1.2.3,,0)",
                            "ConfigAutoReportLogLevel(Exception)", "ConfigAutoQuitApplication(false)",
                            "RegisterLogCallback(none)", "InitWithAppId(app-7)", "EnableExceptionHandler()",
                            "SetLogCallbackExtrasHandler(handler)"));
}

TEST_F(CrashReportSetupTest, VersionIsADashWhenTheConfigurationIsEmpty) {
    engine::GameObject::Create("launcher")->AddComponent<CrashReportSetup>();
    EXPECT_EQ(agent->calls.at(1), "ConfigDefault(,-,,0)");
}

TEST_F(CrashReportSetupTest, TheExtrasHandlerReportsTheDeviceUnderItsKeys) {
    engine::DeviceInfo device;
    device.deviceModel = "Pixel 7";
    device.deviceName = "Ann's phone";
    device.deviceType = engine::DeviceType::Handheld;
    device.graphicsDeviceID = 4660;
    device.graphicsDeviceName = "Mali-G710";
    device.graphicsDeviceVendor = "ARM";
    device.graphicsDeviceVersion = "OpenGL ES 3.2";
    device.graphicsDeviceVendorID = 5045;
    device.graphicsMemorySize = 2048;
    device.systemMemorySize = 7680;
    engine::SystemInfo::Override(device);
    engine::Screen::SetResolution(2400, 1080);
    engine::GameObject::Create("launcher")->AddComponent<CrashReportSetup>();
    ASSERT_TRUE(agent->extras);
    const std::map<std::string, std::string> expected = {
        {"ScreenSolution", "2400x1080"},
        {"deviceModel", "Pixel 7"},
        {"deviceName", "Ann's phone"},
        {"deviceType", "Handheld"},
        {"deviceUId", ""},
        {"gDId", "4660"},
        {"gDName", "Mali-G710"},
        {"gDVdr", "ARM"},
        {"gDVer", "OpenGL ES 3.2"},
        {"gDVdrID", "5045"},
        {"graphicsMemorySize", "2048"},
        {"systemMemorySize", "7680"},
        {CrashReportSetup::EngineVersionKey, std::string(engine::SystemInfo::engineVersion())},
    };
    EXPECT_EQ(agent->extras(), expected);
    EXPECT_THAT(agent->agentLog, ElementsAre("Verbose:extra handler", "Info:Package extra data"));
}

TEST_F(CrashReportSetupTest, ScriptCallsReachTheAgent) {
    CrashReportSetup::SetUserId("u-1");
    CrashReportSetup::ReportException("LuaException", "bad arg", "main.lua:1");
    EXPECT_THAT(agent->calls,
                ElementsAre("SetUserId(u-1)", "ReportException(LuaException,bad arg,main.lua:1)"));
}

} // namespace
