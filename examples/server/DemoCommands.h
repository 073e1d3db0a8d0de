#pragma once
// The command numbers of the example game (1 and 2 are the client's connect and disconnect).
#include <cstdint>

namespace demo {

inline constexpr std::uint16_t kHello = 100;
inline constexpr std::uint16_t kWelcome = 101;
inline constexpr std::uint16_t kGuess = 102;
inline constexpr std::uint16_t kVerdict = 103;
inline constexpr std::uint16_t kBye = 104;
// Flag bit of an enciphered body.
inline constexpr std::uint8_t kFlagEnciphered = 4;

} // namespace demo
