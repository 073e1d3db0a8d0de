#include "engine/assets/Hash128.h"

#include <fmt/format.h>

namespace engine {

std::string Hash128::ToString() const {
    return fmt::format("{:016x}{:016x}", high, low);
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) {
        return std::nullopt;
    }
    Hash128 h;
    for (std::size_t i = 0; i < 32; ++i) {
        char c = text[i];
        int v = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (v < 0) {
            return std::nullopt;
        }
        std::uint64_t& part = i < 16 ? h.high : h.low;
        part = (part << 4) | static_cast<std::uint64_t>(v);
    }
    return h;
}

} // namespace engine
