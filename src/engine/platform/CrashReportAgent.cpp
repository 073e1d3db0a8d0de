#include "engine/platform/CrashReportAgent.h"

#include "engine/platform/DesktopCrashReportAgent.h"

#include <mutex>

namespace engine {

std::string_view EnumName(CrashLogSeverity severity) {
    switch (severity) {
    case CrashLogSeverity::Log:
        return "Log";
    case CrashLogSeverity::Warning:
        return "Warning";
    case CrashLogSeverity::Error:
        return "Error";
    case CrashLogSeverity::Exception:
        return "Exception";
    }
    return "Log";
}

std::string_view EnumName(CrashAgentLogLevel level) {
    switch (level) {
    case CrashAgentLogLevel::Verbose:
        return "Verbose";
    case CrashAgentLogLevel::Info:
        return "Info";
    case CrashAgentLogLevel::Warning:
        return "Warning";
    case CrashAgentLogLevel::Error:
        return "Error";
    }
    return "Verbose";
}

namespace {
std::mutex g_mutex;
std::shared_ptr<CrashReportAgent> g_agent;
} // namespace

CrashReportAgent& CrashReportAgent::Current() {
    std::lock_guard lock(g_mutex);
    if (!g_agent) {
        g_agent = std::make_shared<DesktopCrashReportAgent>();
    }
    return *g_agent;
}

void CrashReportAgent::Install(std::shared_ptr<CrashReportAgent> agent) {
    std::lock_guard lock(g_mutex);
    g_agent = std::move(agent);
}

} // namespace engine
