#pragma once
// The six layers of the UI, back to front, and their names. A layer's name is the name of its
// parent object under the UI root, of the sorting layer its panels draw in and of an engine layer.
#include <array>
#include <optional>
#include <string_view>

namespace Zor {

enum class PanelLayerEnum : int {
    UIBack = 0,
    UINormal = 1,
    UIFront = 2,
    UICover = 3,
    UIOverLay = 4,
    UIHud = 5,
    MaxUILayerNum = 6, // the number of layers; not a layer
};

inline constexpr std::array<std::string_view, 7> kPanelLayerNames = {
    "UIBack", "UINormal", "UIFront", "UICover", "UIOverLay", "UIHud", "MaxUILayerNum"};

// One of the six layers (MaxUILayerNum and values outside are not).
constexpr bool IsPanelLayer(PanelLayerEnum layer) {
    return static_cast<int>(layer) >= 0 &&
           static_cast<int>(layer) < static_cast<int>(PanelLayerEnum::MaxUILayerNum);
}

// The value's member name; "" for a value outside the enumeration.
constexpr std::string_view PanelLayerName(PanelLayerEnum layer) {
    int i = static_cast<int>(layer);
    return i >= 0 && i < static_cast<int>(kPanelLayerNames.size())
               ? kPanelLayerNames[static_cast<std::size_t>(i)]
               : std::string_view{};
}

// The layer of an exact layer name; none for any other string (MaxUILayerNum's name included).
constexpr std::optional<PanelLayerEnum> PanelLayerFromName(std::string_view name) {
    for (int i = 0; i < static_cast<int>(PanelLayerEnum::MaxUILayerNum); ++i) {
        if (kPanelLayerNames[static_cast<std::size_t>(i)] == name) {
            return static_cast<PanelLayerEnum>(i);
        }
    }
    return std::nullopt;
}

} // namespace Zor
