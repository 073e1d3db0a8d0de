#pragma once
// UTF-8 helpers. Every index, length, limit and position of the UI toolkit counts code points.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Invalid bytes (stray continuation bytes, truncated or overlong sequences, surrogates, values
// above U+10FFFF) decode as U+FFFD, one per bad byte.
std::u32string Decode(std::string_view s);
// Code points that cannot be encoded (surrogates, above U+10FFFF) are written as U+FFFD.
std::string Encode(std::u32string_view s);
// The length of Decode(s).
std::size_t CodePointCount(std::string_view s);

} // namespace engine::utf8
