#pragma once
// Key codes with the engine's names and numbers (scripts name keys by these names).
#include <optional>
#include <string_view>

namespace engine {

#define ZOR_KEY_CODES(KEY_)                                                                                  \
    KEY_(None, 0)                                                                                            \
    KEY_(Backspace, 8)                                                                                       \
    KEY_(Tab, 9)                                                                                             \
    KEY_(Clear, 12)                                                                                          \
    KEY_(Return, 13)                                                                                         \
    KEY_(Pause, 19)                                                                                          \
    KEY_(Escape, 27)                                                                                         \
    KEY_(Space, 32)                                                                                          \
    KEY_(Exclaim, 33)                                                                                        \
    KEY_(DoubleQuote, 34)                                                                                    \
    KEY_(Hash, 35)                                                                                           \
    KEY_(Dollar, 36)                                                                                         \
    KEY_(Ampersand, 38)                                                                                      \
    KEY_(Quote, 39)                                                                                          \
    KEY_(LeftParen, 40)                                                                                      \
    KEY_(RightParen, 41)                                                                                     \
    KEY_(Asterisk, 42)                                                                                       \
    KEY_(Plus, 43)                                                                                           \
    KEY_(Comma, 44)                                                                                          \
    KEY_(Minus, 45)                                                                                          \
    KEY_(Period, 46)                                                                                         \
    KEY_(Slash, 47)                                                                                          \
    KEY_(Alpha0, 48)                                                                                         \
    KEY_(Alpha1, 49)                                                                                         \
    KEY_(Alpha2, 50)                                                                                         \
    KEY_(Alpha3, 51)                                                                                         \
    KEY_(Alpha4, 52)                                                                                         \
    KEY_(Alpha5, 53)                                                                                         \
    KEY_(Alpha6, 54)                                                                                         \
    KEY_(Alpha7, 55)                                                                                         \
    KEY_(Alpha8, 56)                                                                                         \
    KEY_(Alpha9, 57)                                                                                         \
    KEY_(Colon, 58)                                                                                          \
    KEY_(Semicolon, 59)                                                                                      \
    KEY_(Less, 60)                                                                                           \
    KEY_(Equals, 61)                                                                                         \
    KEY_(Greater, 62)                                                                                        \
    KEY_(Question, 63)                                                                                       \
    KEY_(At, 64)                                                                                             \
    KEY_(LeftBracket, 91)                                                                                    \
    KEY_(Backslash, 92)                                                                                      \
    KEY_(RightBracket, 93)                                                                                   \
    KEY_(Caret, 94)                                                                                          \
    KEY_(Underscore, 95)                                                                                     \
    KEY_(BackQuote, 96)                                                                                      \
    KEY_(A, 97)                                                                                              \
    KEY_(B, 98)                                                                                              \
    KEY_(C, 99)                                                                                              \
    KEY_(D, 100)                                                                                             \
    KEY_(E, 101)                                                                                             \
    KEY_(F, 102)                                                                                             \
    KEY_(G, 103)                                                                                             \
    KEY_(H, 104)                                                                                             \
    KEY_(I, 105)                                                                                             \
    KEY_(J, 106)                                                                                             \
    KEY_(K, 107)                                                                                             \
    KEY_(L, 108)                                                                                             \
    KEY_(M, 109)                                                                                             \
    KEY_(N, 110)                                                                                             \
    KEY_(O, 111)                                                                                             \
    KEY_(P, 112)                                                                                             \
    KEY_(Q, 113)                                                                                             \
    KEY_(R, 114)                                                                                             \
    KEY_(S, 115)                                                                                             \
    KEY_(T, 116)                                                                                             \
    KEY_(U, 117)                                                                                             \
    KEY_(V, 118)                                                                                             \
    KEY_(W, 119)                                                                                             \
    KEY_(X, 120)                                                                                             \
    KEY_(Y, 121)                                                                                             \
    KEY_(Z, 122)                                                                                             \
    KEY_(Delete, 127)                                                                                        \
    KEY_(Keypad0, 256)                                                                                       \
    KEY_(Keypad1, 257)                                                                                       \
    KEY_(Keypad2, 258)                                                                                       \
    KEY_(Keypad3, 259)                                                                                       \
    KEY_(Keypad4, 260)                                                                                       \
    KEY_(Keypad5, 261)                                                                                       \
    KEY_(Keypad6, 262)                                                                                       \
    KEY_(Keypad7, 263)                                                                                       \
    KEY_(Keypad8, 264)                                                                                       \
    KEY_(Keypad9, 265)                                                                                       \
    KEY_(KeypadPeriod, 266)                                                                                  \
    KEY_(KeypadDivide, 267)                                                                                  \
    KEY_(KeypadMultiply, 268)                                                                                \
    KEY_(KeypadMinus, 269)                                                                                   \
    KEY_(KeypadPlus, 270)                                                                                    \
    KEY_(KeypadEnter, 271)                                                                                   \
    KEY_(KeypadEquals, 272)                                                                                  \
    KEY_(UpArrow, 273)                                                                                       \
    KEY_(DownArrow, 274)                                                                                     \
    KEY_(RightArrow, 275)                                                                                    \
    KEY_(LeftArrow, 276)                                                                                     \
    KEY_(Insert, 277)                                                                                        \
    KEY_(Home, 278)                                                                                          \
    KEY_(End, 279)                                                                                           \
    KEY_(PageUp, 280)                                                                                        \
    KEY_(PageDown, 281)                                                                                      \
    KEY_(F1, 282)                                                                                            \
    KEY_(F2, 283)                                                                                            \
    KEY_(F3, 284)                                                                                            \
    KEY_(F4, 285)                                                                                            \
    KEY_(F5, 286)                                                                                            \
    KEY_(F6, 287)                                                                                            \
    KEY_(F7, 288)                                                                                            \
    KEY_(F8, 289)                                                                                            \
    KEY_(F9, 290)                                                                                            \
    KEY_(F10, 291)                                                                                           \
    KEY_(F11, 292)                                                                                           \
    KEY_(F12, 293)                                                                                           \
    KEY_(F13, 294)                                                                                           \
    KEY_(F14, 295)                                                                                           \
    KEY_(F15, 296)                                                                                           \
    KEY_(Numlock, 300)                                                                                       \
    KEY_(CapsLock, 301)                                                                                      \
    KEY_(ScrollLock, 302)                                                                                    \
    KEY_(RightShift, 303)                                                                                    \
    KEY_(LeftShift, 304)                                                                                     \
    KEY_(RightControl, 305)                                                                                  \
    KEY_(LeftControl, 306)                                                                                   \
    KEY_(RightAlt, 307)                                                                                      \
    KEY_(LeftAlt, 308)                                                                                       \
    KEY_(RightCommand, 309)                                                                                  \
    KEY_(LeftCommand, 310)                                                                                   \
    KEY_(LeftWindows, 311)                                                                                   \
    KEY_(RightWindows, 312)                                                                                  \
    KEY_(AltGr, 313)                                                                                         \
    KEY_(Help, 315)                                                                                          \
    KEY_(Print, 316)                                                                                         \
    KEY_(SysReq, 317)                                                                                        \
    KEY_(Break, 318)                                                                                         \
    KEY_(Menu, 319)                                                                                          \
    KEY_(Mouse0, 323)                                                                                        \
    KEY_(Mouse1, 324)                                                                                        \
    KEY_(Mouse2, 325)                                                                                        \
    KEY_(Mouse3, 326)                                                                                        \
    KEY_(Mouse4, 327)                                                                                        \
    KEY_(Mouse5, 328)                                                                                        \
    KEY_(Mouse6, 329)

enum class KeyCode : int {
#define ZOR_KEY_ENUM(name, value) name = value,
    ZOR_KEY_CODES(ZOR_KEY_ENUM)
#undef ZOR_KEY_ENUM
};

std::string_view EnumName(KeyCode key);
// The key of that name ("A", "F1", "LeftControl"), exactly as written; nothing for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

} // namespace engine
