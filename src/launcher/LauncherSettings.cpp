#include "launcher/LauncherSettings.h"

#include "core/config/SimpleConfig.h"
#include "engine/core/Log.h"

namespace Zor {

namespace {

template <typename T, typename Read>
std::optional<T> ReadSetting(const SimpleConfig& config, std::string_view key, Read read) {
    try {
        return read();
    } catch (const FormatError&) {
        engine::Log::Error("AppLauncher:Bad Setting!!file = {0}, key = {1}, value = {2}", config.path(), key,
                           config.GetString(key, ""));
        return std::nullopt;
    }
}

} // namespace

std::optional<bool> ReadBooleanSetting(const SimpleConfig& config, std::string_view key, bool defaultValue) {
    return ReadSetting<bool>(config, key, [&] { return config.GetBoolean(key, defaultValue); });
}

std::optional<int> ReadIntSetting(const SimpleConfig& config, std::string_view key, int defaultValue) {
    return ReadSetting<int>(config, key, [&] { return config.GetInt(key, defaultValue); });
}

} // namespace Zor
