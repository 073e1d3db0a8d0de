#pragma once
// The crash-report service agent: a platform component that catches exceptions and crashes
// and sends reports to a crash-report service. The host configures it at launch, adds device
// details to every report (the extras handler) and hands it handled exceptions.
//
// The installed agent is the platform's; a desktop player gets DesktopCrashReportAgent, which
// writes each report to a file, tests install a recording agent.
#include "engine/core/Log.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Levels from which the agent reports log lines by itself, least severe first.
enum class CrashLogSeverity : int { Log = 0, Warning = 1, Error = 2, Exception = 3 };
std::string_view EnumName(CrashLogSeverity severity);

// Levels of the agent's own log.
enum class CrashAgentLogLevel : int { Verbose = 0, Info = 1, Warning = 2, Error = 3 };
std::string_view EnumName(CrashAgentLogLevel level);

using CrashExtrasHandler = std::function<std::map<std::string, std::string>()>;
using CrashLogCallback =
    std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

class CrashReportAgent {
public:
    virtual ~CrashReportAgent() = default;

    virtual void ConfigDebugMode(bool enabled) = 0;
    // Channel, version and user of every report, and the delay before the agent starts (ms).
    virtual void ConfigDefault(const std::string& channel, const std::string& version,
                               const std::string& user, long delayMs) = 0;
    virtual void ConfigAutoReportLogLevel(CrashLogSeverity level) = 0;
    virtual void ConfigAutoQuitApplication(bool autoQuit) = 0;
    // A callback of the host's own that sees every line the agent takes; empty for none.
    virtual void RegisterLogCallback(CrashLogCallback callback) = 0;
    virtual void InitWithAppId(const std::string& appId) = 0;
    virtual void EnableExceptionHandler() = 0;
    virtual void SetLogCallbackExtrasHandler(CrashExtrasHandler handler) = 0;
    virtual void DebugLog(CrashAgentLogLevel level, const std::string& text) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ReportException(const std::string& name, const std::string& message,
                                 const std::string& stackTrace) = 0;

    // The platform's agent; a DesktopCrashReportAgent until another is installed.
    static CrashReportAgent& Current();
    static void Install(std::shared_ptr<CrashReportAgent> agent);
};

} // namespace engine
