#include "platform/CrashReportSetup.h"

#include "core/config/AppConfigKey.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/platform/CrashReportAgent.h"
#include "engine/platform/SystemInfo.h"

namespace Zor {

using engine::CrashAgentLogLevel;
using engine::CrashReportAgent;

void CrashReportSetup::Awake() {
    CrashReportAgent& agent = CrashReportAgent::Current();
    agent.ConfigDebugMode(false);
    const std::string version = Utility::ReadAppConfig(AppConfigKey::ChannelId, "") + "-" +
                                Utility::ReadAppConfig(AppConfigKey::Version, "");
    agent.ConfigDefault(Utility::ReadAppConfig(AppConfigKey::Channel, ""), version, "", 0);
    agent.ConfigAutoReportLogLevel(engine::CrashLogSeverity::Exception);
    agent.ConfigAutoQuitApplication(false);
    agent.RegisterLogCallback(nullptr);
    agent.InitWithAppId(crashAppIdForAndroid);
    agent.EnableExceptionHandler();
    agent.SetLogCallbackExtrasHandler(&CrashReportSetup::PackageExtraData);
}

void CrashReportSetup::SetUserId(const std::string& userId) {
    CrashReportAgent::Current().SetUserId(userId);
}

void CrashReportSetup::ReportException(const std::string& name, const std::string& message,
                                       const std::string& stackTrace) {
    CrashReportAgent::Current().ReportException(name, message, stackTrace);
}

std::map<std::string, std::string> CrashReportSetup::PackageExtraData() {
    using engine::SystemInfo;
    CrashReportAgent& agent = CrashReportAgent::Current();
    agent.DebugLog(CrashAgentLogLevel::Verbose, "extra handler");
    std::map<std::string, std::string> extras;
    extras["ScreenSolution"] = engine::Format("{0}x{1}", engine::Screen::width(), engine::Screen::height());
    extras["deviceModel"] = SystemInfo::deviceModel();
    extras["deviceName"] = SystemInfo::deviceName();
    extras["deviceType"] = std::string(engine::EnumName(SystemInfo::deviceType()));
    extras["deviceUId"] = "";
    extras["gDId"] = std::to_string(SystemInfo::graphicsDeviceID());
    extras["gDName"] = SystemInfo::graphicsDeviceName();
    extras["gDVdr"] = SystemInfo::graphicsDeviceVendor();
    extras["gDVer"] = SystemInfo::graphicsDeviceVersion();
    extras["gDVdrID"] = std::to_string(SystemInfo::graphicsDeviceVendorID());
    extras["graphicsMemorySize"] = std::to_string(SystemInfo::graphicsMemorySize());
    extras["systemMemorySize"] = std::to_string(SystemInfo::systemMemorySize());
    extras[EngineVersionKey] = std::string(SystemInfo::engineVersion());
    agent.DebugLog(CrashAgentLogLevel::Info, "Package extra data");
    return extras;
}

} // namespace Zor
