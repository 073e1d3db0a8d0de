#include "engine/ui/controls/ColorBlock.h"

#include "engine/core/SerializedFields.h"

namespace engine {

namespace {
void ReadColor(const nlohmann::json& j, const char* key, Color& out, SerializedRefs& refs) {
    if (auto it = j.find(key); it != j.end() && it->is_array()) {
        out = detail::FromJson<Color>(*it, refs);
    }
}
void ReadFloat(const nlohmann::json& j, const char* key, float& out) {
    if (auto it = j.find(key); it != j.end() && it->is_number()) {
        out = it->get<float>();
    }
}
} // namespace

ColorBlock ColorBlock::ReadJson(const nlohmann::json& j, SerializedRefs& refs) {
    ColorBlock b;
    if (!j.is_object()) {
        return b;
    }
    ReadColor(j, "normalColor", b.normalColor, refs);
    ReadColor(j, "highlightedColor", b.highlightedColor, refs);
    ReadColor(j, "pressedColor", b.pressedColor, refs);
    ReadColor(j, "selectedColor", b.selectedColor, refs);
    ReadColor(j, "disabledColor", b.disabledColor, refs);
    ReadFloat(j, "colorMultiplier", b.colorMultiplier);
    ReadFloat(j, "fadeDuration", b.fadeDuration);
    return b;
}

nlohmann::json ColorBlock::WriteJson(SerializedRefs& refs) const {
    return {{"normalColor", detail::ToJson(normalColor, refs)},
            {"highlightedColor", detail::ToJson(highlightedColor, refs)},
            {"pressedColor", detail::ToJson(pressedColor, refs)},
            {"selectedColor", detail::ToJson(selectedColor, refs)},
            {"disabledColor", detail::ToJson(disabledColor, refs)},
            {"colorMultiplier", colorMultiplier},
            {"fadeDuration", fadeDuration}};
}

} // namespace engine
