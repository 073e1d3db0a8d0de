#include "engine/ui/layout/RectOffset.h"

namespace engine {

RectOffset RectOffset::ReadJson(const nlohmann::json& j, SerializedRefs& /*refs*/) {
    RectOffset r;
    r.left = j.value("left", 0);
    r.right = j.value("right", 0);
    r.top = j.value("top", 0);
    r.bottom = j.value("bottom", 0);
    return r;
}

nlohmann::json RectOffset::WriteJson(SerializedRefs& /*refs*/) const {
    return {{"left", left}, {"right", right}, {"top", top}, {"bottom", bottom}};
}

} // namespace engine
