#pragma once
// Carries the sorting-layer names effects choose from, in draw order: the index of a name is its
// layer's value in the engine's sorting-layer table, which places "UIHud" after these six.
#include "engine/core/Component.h"

#include <array>
#include <string_view>

namespace Zor {

class EffectSorter final : public engine::Behaviour {
    ZOR_OBJECT(EffectSorter, engine::Behaviour, "Zor.EffectSorter")
public:
    static constexpr std::array<std::string_view, 6> s_layerNames = {"Default", "UIBack",  "UINormal",
                                                                     "UIFront", "UICover", "UIOverLay"};
};

} // namespace Zor
