#pragma once
// A crash-report agent that records every call as one line ("InitWithAppId(abc)") and keeps
// the extras handler and the log callback it was given, so a test can run them.
#include "engine/platform/CrashReportAgent.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zortest {

class RecordingCrashAgent : public engine::CrashReportAgent {
public:
    void ConfigDebugMode(bool enabled) override { Add(fmt::format("ConfigDebugMode({})", enabled)); }
    void ConfigDefault(const std::string& channel, const std::string& version, const std::string& user,
                       long delayMs) override {
        Add(fmt::format("ConfigDefault({},{},{},{})", channel, version, user, delayMs));
    }
    void ConfigAutoReportLogLevel(engine::CrashLogSeverity level) override {
        Add(fmt::format("ConfigAutoReportLogLevel({})", engine::EnumName(level)));
    }
    void ConfigAutoQuitApplication(bool autoQuit) override {
        Add(fmt::format("ConfigAutoQuitApplication({})", autoQuit));
    }
    void RegisterLogCallback(engine::CrashLogCallback callback) override {
        Add(fmt::format("RegisterLogCallback({})", callback ? "callback" : "none"));
        logCallback = std::move(callback);
    }
    void InitWithAppId(const std::string& appId) override { Add("InitWithAppId(" + appId + ")"); }
    void EnableExceptionHandler() override { Add("EnableExceptionHandler()"); }
    void SetLogCallbackExtrasHandler(engine::CrashExtrasHandler handler) override {
        Add(fmt::format("SetLogCallbackExtrasHandler({})", handler ? "handler" : "none"));
        extras = std::move(handler);
    }
    void DebugLog(engine::CrashAgentLogLevel level, const std::string& text) override {
        agentLog.push_back(fmt::format("{}:{}", engine::EnumName(level), text));
    }
    void SetUserId(const std::string& userId) override { Add("SetUserId(" + userId + ")"); }
    void ReportException(const std::string& name, const std::string& message,
                         const std::string& stackTrace) override {
        Add(fmt::format("ReportException({},{},{})", name, message, stackTrace));
    }

    std::vector<std::string> calls;
    std::vector<std::string> agentLog;
    engine::CrashExtrasHandler extras;
    engine::CrashLogCallback logCallback;

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

} // namespace zortest
