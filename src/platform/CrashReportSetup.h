#pragma once
// Configures the crash-report agent when the host launches, adds the device details to every
// report, and lets the scripts set the user id and report script errors.
#include "engine/core/Component.h"

#include <map>
#include <string>

namespace Zor {

class CrashReportSetup : public engine::Behaviour {
    ZOR_OBJECT(CrashReportSetup, engine::Behaviour, "Zor.CrashReportSetup")
public:
    // The application's ids on the crash-report service (deployment settings); the iOS one is
    // kept for the iOS player and unused here.
    static inline std::string crashAppIdForAndroid = "zor-android";
    static inline std::string crashAppIdForIos = "zor-ios";
    // The extras key of the engine version.
    static constexpr const char* EngineVersionKey = "engineVersion";

    void Awake() override;

    static void SetUserId(const std::string& userId);
    static void ReportException(const std::string& name, const std::string& message,
                                const std::string& stackTrace);

    // The extras handler: the device details attached to every report.
    static std::map<std::string, std::string> PackageExtraData();
};

} // namespace Zor
