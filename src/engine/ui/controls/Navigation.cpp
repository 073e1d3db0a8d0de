#include "engine/ui/controls/Navigation.h"

#include "engine/core/SerializedFields.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

namespace {
void ReadTarget(const nlohmann::json& j, const char* key, Ref<Selectable>& out, SerializedRefs& refs) {
    if (auto it = j.find(key); it != j.end()) {
        out = detail::FromJson<Ref<Selectable>>(*it, refs);
    }
}
} // namespace

Navigation Navigation::ReadJson(const nlohmann::json& j, SerializedRefs& refs) {
    Navigation n;
    if (!j.is_object()) {
        return n;
    }
    if (auto it = j.find("mode"); it != j.end() && it->is_number_integer()) {
        int mode = it->get<int>();
        if (mode >= 0 && mode <= 4) {
            n.mode = static_cast<Mode>(mode);
        }
    }
    ReadTarget(j, "selectOnUp", n.selectOnUp, refs);
    ReadTarget(j, "selectOnDown", n.selectOnDown, refs);
    ReadTarget(j, "selectOnLeft", n.selectOnLeft, refs);
    ReadTarget(j, "selectOnRight", n.selectOnRight, refs);
    return n;
}

nlohmann::json Navigation::WriteJson(SerializedRefs& refs) const {
    return {{"mode", static_cast<int>(mode)},
            {"selectOnUp", detail::ToJson(selectOnUp, refs)},
            {"selectOnDown", detail::ToJson(selectOnDown, refs)},
            {"selectOnLeft", detail::ToJson(selectOnLeft, refs)},
            {"selectOnRight", detail::ToJson(selectOnRight, refs)}};
}

} // namespace engine
