#include "engine/ui/controls/SpriteState.h"

#include "engine/core/SerializedFields.h"

namespace engine {

namespace {
void ReadSprite(const nlohmann::json& j, const char* key, Ref<Sprite>& out, SerializedRefs& refs) {
    if (auto it = j.find(key); it != j.end()) {
        out = detail::FromJson<Ref<Sprite>>(*it, refs);
    }
}
} // namespace

SpriteState SpriteState::ReadJson(const nlohmann::json& j, SerializedRefs& refs) {
    SpriteState s;
    if (!j.is_object()) {
        return s;
    }
    ReadSprite(j, "highlightedSprite", s.highlightedSprite, refs);
    ReadSprite(j, "pressedSprite", s.pressedSprite, refs);
    ReadSprite(j, "selectedSprite", s.selectedSprite, refs);
    ReadSprite(j, "disabledSprite", s.disabledSprite, refs);
    return s;
}

nlohmann::json SpriteState::WriteJson(SerializedRefs& refs) const {
    return {{"highlightedSprite", detail::ToJson(highlightedSprite, refs)},
            {"pressedSprite", detail::ToJson(pressedSprite, refs)},
            {"selectedSprite", detail::ToJson(selectedSprite, refs)},
            {"disabledSprite", detail::ToJson(disabledSprite, refs)}};
}

} // namespace engine
