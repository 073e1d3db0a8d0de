#pragma once
// A 128-bit content hash, written as 32 lower-case hex digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    bool isValid() const { return high != 0 || low != 0; }
    std::string ToString() const;
    // 32 hex digits (either case); nothing otherwise.
    static std::optional<Hash128> Parse(std::string_view text);
    bool operator==(const Hash128&) const = default;
};

} // namespace engine
