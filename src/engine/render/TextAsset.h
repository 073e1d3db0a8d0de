#pragma once
// Text or bytes from a bundle (script sources, tables, configuration).
#include "engine/core/Object.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextAsset final : public Object {
    ZOR_OBJECT(TextAsset, Object, "TextAsset")
public:
    TextAsset() = default;
    explicit TextAsset(std::string_view text) : bytes_(text.begin(), text.end()) {}
    explicit TextAsset(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // The bytes read as text (UTF-8).
    std::string text() const { return {bytes_.begin(), bytes_.end()}; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace engine
