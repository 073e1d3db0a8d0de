#include "engine/render/DrawOrderEntry.h"

#include "engine/core/Format.h"

namespace engine {

std::string DrawOrderEntry::ToString() const {
    const Object* o = object.get();
    const Camera* c = camera.get();
    return fmt::format("{} '{}' cam={} {}/{}", kind, o ? o->name() : std::string(), c ? c->name() : "overlay",
                       sortingLayerName, sortingOrder);
}

} // namespace engine
