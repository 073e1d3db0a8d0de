#include "engine/platform/DesktopCrashReportAgent.h"

#include "engine/core/Application.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

CrashLogSeverity SeverityOf(LogType type) {
    switch (type) {
    case LogType::Exception:
        return CrashLogSeverity::Exception;
    case LogType::Error:
    case LogType::Assert:
        return CrashLogSeverity::Error;
    case LogType::Warning:
        return CrashLogSeverity::Warning;
    case LogType::Log:
        break;
    }
    return CrashLogSeverity::Log;
}

} // namespace

DesktopCrashReportAgent::~DesktopCrashReportAgent() {
    if (listener_) {
        Log::RemoveListener(listener_);
    }
}

std::string DesktopCrashReportAgent::ReportFolder() {
    return (std::filesystem::path(Application::persistentDataPath()) / "CrashReports").string();
}

void DesktopCrashReportAgent::ConfigDebugMode(bool enabled) {
    std::lock_guard lock(mutex_);
    debug_ = enabled;
}

void DesktopCrashReportAgent::ConfigDefault(const std::string& channel, const std::string& version,
                                            const std::string& user, long /*delayMs*/) {
    std::lock_guard lock(mutex_);
    channel_ = channel;
    version_ = version;
    user_ = user;
}

void DesktopCrashReportAgent::ConfigAutoReportLogLevel(CrashLogSeverity level) {
    std::lock_guard lock(mutex_);
    autoLevel_ = level;
}

void DesktopCrashReportAgent::ConfigAutoQuitApplication(bool autoQuit) {
    std::lock_guard lock(mutex_);
    autoQuit_ = autoQuit;
}

void DesktopCrashReportAgent::RegisterLogCallback(CrashLogCallback callback) {
    std::lock_guard lock(mutex_);
    logCallback_ = std::move(callback);
}

void DesktopCrashReportAgent::InitWithAppId(const std::string& appId) {
    std::lock_guard lock(mutex_);
    appId_ = appId;
}

void DesktopCrashReportAgent::EnableExceptionHandler() {
    if (listener_) {
        return;
    }
    listener_ = Log::AddListener([this](const std::string& message, const std::string& stackTrace,
                                        LogType type) { OnLogLine(message, stackTrace, type); });
}

void DesktopCrashReportAgent::SetLogCallbackExtrasHandler(CrashExtrasHandler handler) {
    std::lock_guard lock(mutex_);
    extras_ = std::move(handler);
}

void DesktopCrashReportAgent::DebugLog(CrashAgentLogLevel level, const std::string& text) {
    switch (level) {
    case CrashAgentLogLevel::Error:
        Log::Error("[CrashReport] {0}", text);
        break;
    case CrashAgentLogLevel::Warning:
        Log::Warning("[CrashReport] {0}", text);
        break;
    default:
        Log::Info("[CrashReport] {0}", text);
        break;
    }
}

void DesktopCrashReportAgent::SetUserId(const std::string& userId) {
    std::lock_guard lock(mutex_);
    user_ = userId;
}

void DesktopCrashReportAgent::ReportException(const std::string& name, const std::string& message,
                                              const std::string& stackTrace) {
    WriteReport(name, message, stackTrace);
}

void DesktopCrashReportAgent::OnLogLine(const std::string& message, const std::string& stackTrace,
                                        LogType type) {
    CrashLogCallback callback;
    bool report = false;
    {
        std::lock_guard lock(mutex_);
        callback = logCallback_;
        report = SeverityOf(type) >= autoLevel_;
    }
    if (callback) {
        callback(message, stackTrace, type);
    }
    if (report) {
        WriteReport(std::string(EnumName(type)), message, stackTrace);
    }
}

void DesktopCrashReportAgent::WriteReport(const std::string& name, const std::string& message,
                                          const std::string& stackTrace) {
    CrashExtrasHandler extras;
    std::string channel, version, user, appId;
    bool quit = false;
    int serial = 0;
    {
        std::lock_guard lock(mutex_);
        extras = extras_;
        channel = channel_;
        version = version_;
        user = user_;
        appId = appId_;
        quit = autoQuit_;
        serial = ++reports_;
    }
    namespace fs = std::filesystem;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    const fs::path folder = ReportFolder();
    const fs::path file = folder / (std::to_string(ms) + "-" + std::to_string(serial) + ".txt");
    const fs::path temp = file.string() + ".tmp";
    std::error_code ec;
    fs::create_directories(folder, ec);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << "name: " << name << "\nmessage: " << message << "\nappId: " << appId
            << "\nchannel: " << channel << "\nversion: " << version << "\nuser: " << user << "\n";
        if (extras) {
            for (const auto& [key, value] : extras()) {
                out << "extra." << key << ": " << value << "\n";
            }
        }
        out << "stack:\n" << stackTrace << "\n";
        if (!out.flush()) {
            Log::Error("[CrashReport] cannot write {0}", temp.string());
            return;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        Log::Error("[CrashReport] cannot write {0}: {1}", file.string(), ec.message());
        fs::remove(temp, ec);
        return;
    }
    if (quit) {
        Application::Quit();
    }
}

} // namespace engine
