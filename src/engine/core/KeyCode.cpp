#include "engine/core/KeyCode.h"

namespace engine {

std::string_view EnumName(KeyCode key) {
    switch (key) {
#define ZOR_KEY_NAME(name, value)                                                                            \
    case KeyCode::name:                                                                                      \
        return #name;
        ZOR_KEY_CODES(ZOR_KEY_NAME)
#undef ZOR_KEY_NAME
    }
    return "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
#define ZOR_KEY_PARSE(n, value)                                                                              \
    if (name == #n) {                                                                                        \
        return KeyCode::n;                                                                                   \
    }
    ZOR_KEY_CODES(ZOR_KEY_PARSE)
#undef ZOR_KEY_PARSE
    return std::nullopt;
}

} // namespace engine
