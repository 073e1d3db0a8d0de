#pragma once
// The system clipboard. Headless it is one stored text, which the player may hand to the desktop.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string GetText();
};

} // namespace engine
