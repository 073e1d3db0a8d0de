#pragma once
// How a selectable finds its neighbour for a move event. Automatic: the nearest active, enabled,
// interactable selectable whose centre lies in the move direction (dot > 0), by distance; Horizontal
// and Vertical: the same on that axis only; Explicit: the refs. Serialised as {"mode": 3,
// "selectOnUp": ref, "selectOnDown": ref, "selectOnLeft": ref, "selectOnRight": ref}.
#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

namespace engine {

class Selectable;
class SerializedRefs;

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    static Navigation ReadJson(const nlohmann::json& j, SerializedRefs& refs);
    nlohmann::json WriteJson(SerializedRefs& refs) const;
};

} // namespace engine
