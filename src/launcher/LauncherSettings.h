#pragma once
// Integer and boolean settings of config.ini and the version file, read without ever throwing: a
// text that does not parse is logged as an error and reads as nothing, so that the caller can
// take the default or treat the file as unusable.
#include <optional>
#include <string_view>

namespace Zor {

class SimpleConfig;

std::optional<bool> ReadBooleanSetting(const SimpleConfig& config, std::string_view key, bool defaultValue);
std::optional<int> ReadIntSetting(const SimpleConfig& config, std::string_view key, int defaultValue);

} // namespace Zor
