// The player's input file parser on any bytes: it either refuses with a line-numbered message or
// gives events whose times never decrease, finite values and UTF-8 texts.
#include "InputScript.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = zorplayer::InputScript::Parse(text, error);
    if (!script) {
        if (!error.starts_with("input: line ")) {
            std::abort();
        }
        return 0;
    }
    double last = 0;
    for (const zorplayer::InputEvent& e : script->events()) {
        if (!std::isfinite(e.time) || e.time < last || !std::isfinite(e.value.x) ||
            !std::isfinite(e.value.y) || e.finger < 0 || e.button < 0 || e.button > 2) {
            std::abort();
        }
        last = e.time;
    }
    return 0;
}
