#pragma once
// Padding inside a rectangle, whole units per side. Serialised as {"left", "right", "top", "bottom"}.
#include <nlohmann/json.hpp>

namespace engine {

class SerializedRefs;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static RectOffset ReadJson(const nlohmann::json& j, SerializedRefs& refs);
    nlohmann::json WriteJson(SerializedRefs& refs) const;

    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

} // namespace engine
