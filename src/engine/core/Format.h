#pragma once
// "{0}"-style formatting for the system's diagnostic texts.
//
// The texts are written with positional fields ("Load Failed!!abName = {0}, error = {1}").
// fmt's positional form is the same syntax, so Format is a thin run-time wrapper: a text
// whose fields do not match its arguments is not a crash, it comes back unformatted with
// the arguments appended, so a bad format string can never hide the log line it belongs to.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename... Args> std::string Format(std::string_view text, Args&&... args) {
    try {
        return fmt::vformat(text, fmt::make_format_args(args...));
    } catch (const fmt::format_error&) {
        std::string out(text);
        ((out += " ", out += fmt::format("{}", args)), ...);
        return out;
    }
}

} // namespace engine

// Enumerations format as their names. An enum opts in by providing
//   std::string_view EnumName(MyEnum)
// in its own namespace, found by argument-dependent lookup.
template <typename E>
requires std::is_enum_v<E> && requires(E e) {
    { EnumName(e) } -> std::convertible_to<std::string_view>;
}
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <typename Ctx> auto format(E e, Ctx& ctx) const {
        return fmt::formatter<std::string_view>::format(EnumName(e), ctx);
    }
};
