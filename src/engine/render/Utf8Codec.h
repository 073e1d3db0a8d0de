#pragma once
// The one UTF-8 decoding step of the engine's text (fonts here, the UI's utf8:: helpers above):
// invalid bytes (stray continuation bytes, truncated or overlong sequences, surrogates, values
// above U+10FFFF) decode as U+FFFD, one per bad byte.
#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// The code point at s[i] (i < s.size()) into `out`; returns the bytes it takes (1 for a bad byte).
std::size_t DecodeAt(std::string_view s, std::size_t i, char32_t& out);

} // namespace engine::utf8
