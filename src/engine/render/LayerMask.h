#pragma once
// The 32 object layers by name, and masks of layers.
//
// The name table is injectable (SetLayerNames); ResetLayerNames puts back the default:
//   0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI",
//   8 "UIModel", 9 "UIBack", 10 "UINormal", 11 "UIFront", 12 "UICover", 13 "UIOverLay", 14 "UIHud";
// every other layer is unnamed ("").
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    using Names = std::array<std::string, kLayerCount>;

    int value = 0;

    // The layer of that name, or -1 when no layer has it ("" names no layer).
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or a number outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    static void SetLayerNames(const Names& names);
    static void ResetLayerNames();
    static const Names& DefaultNames();
};

} // namespace engine
