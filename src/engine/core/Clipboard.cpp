#include "engine/core/Clipboard.h"

#include <mutex>

namespace engine {

namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::string& Text() {
    static std::string text;
    return text;
}
} // namespace

void Clipboard::SetText(std::string_view text) {
    std::lock_guard lock(Mutex());
    Text() = text;
}

std::string Clipboard::GetText() {
    std::lock_guard lock(Mutex());
    return Text();
}

} // namespace engine
