#pragma once
// The tints of a selectable's states. Serialised as {"normalColor": [r, g, b, a], ...,
// "colorMultiplier": 1, "fadeDuration": 0.1} (missing keys keep their defaults).
#include "engine/math/Color.h"

#include <nlohmann/json.hpp>

namespace engine {

class SerializedRefs;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f; // kept as data: transitions are instant

    static ColorBlock ReadJson(const nlohmann::json& j, SerializedRefs& refs);
    nlohmann::json WriteJson(SerializedRefs& refs) const;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

} // namespace engine
