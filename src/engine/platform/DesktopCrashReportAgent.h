#pragma once
// The crash-report agent of a desktop player. There is no service to upload to, so nothing is
// lost silently instead: every report (a handled exception handed over, or, once the exception
// handler is on, each engine log line at or above the automatic report level) is written as a
// text file "CrashReports/<time>-<n>.txt" under the persistent folder, with the configuration,
// the user id and the extras of the extras handler. The agent's own log goes to the engine log.
#include "engine/platform/CrashReportAgent.h"

#include <mutex>
#include <string>

namespace engine {

class DesktopCrashReportAgent : public CrashReportAgent {
public:
    ~DesktopCrashReportAgent() override;

    void ConfigDebugMode(bool enabled) override;
    void ConfigDefault(const std::string& channel, const std::string& version, const std::string& user,
                       long delayMs) override;
    void ConfigAutoReportLogLevel(CrashLogSeverity level) override;
    void ConfigAutoQuitApplication(bool autoQuit) override;
    void RegisterLogCallback(CrashLogCallback callback) override;
    void InitWithAppId(const std::string& appId) override;
    void EnableExceptionHandler() override;
    void SetLogCallbackExtrasHandler(CrashExtrasHandler handler) override;
    void DebugLog(CrashAgentLogLevel level, const std::string& text) override;
    void SetUserId(const std::string& userId) override;
    void ReportException(const std::string& name, const std::string& message,
                         const std::string& stackTrace) override;

    // The folder the reports go to: "<persistentDataPath>/CrashReports".
    static std::string ReportFolder();

private:
    void OnLogLine(const std::string& message, const std::string& stackTrace, LogType type);
    void WriteReport(const std::string& name, const std::string& message, const std::string& stackTrace);

    std::mutex mutex_;
    bool debug_ = false;
    std::string channel_, version_, user_, appId_;
    CrashLogSeverity autoLevel_ = CrashLogSeverity::Exception;
    bool autoQuit_ = false;
    CrashLogCallback logCallback_;
    CrashExtrasHandler extras_;
    int listener_ = 0;
    int reports_ = 0;
};

} // namespace engine
