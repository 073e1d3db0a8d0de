// The config.ini parser and the typed readers over arbitrary text.
#include "core/config/SimpleConfig.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& [key, value] : Zor::SimpleConfig::Parse(text)) {
        if (key.empty() || key.find_first_of("\r\n") != std::string::npos ||
            key.find('=') != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
            __builtin_trap(); // a parsed entry always writes back as one line
        try {
            Zor::SimpleConfig::ParseBoolean(value);
        } catch (const Zor::FormatError&) {
        }
        try {
            Zor::SimpleConfig::ParseInt(value);
        } catch (const Zor::FormatError&) {
        }
    }
    return 0;
}
