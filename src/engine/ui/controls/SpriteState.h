#pragma once
// The sprites of a selectable's states (sprite-swap transitions). Serialised as
// {"highlightedSprite": ref, "pressedSprite": ref, "selectedSprite": ref, "disabledSprite": ref}.
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {

class SerializedRefs;

struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;

    static SpriteState ReadJson(const nlohmann::json& j, SerializedRefs& refs);
    nlohmann::json WriteJson(SerializedRefs& refs) const;
};

} // namespace engine
