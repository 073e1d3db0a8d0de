#include "engine/ui/controls/ListenerKey.h"

#include "engine/core/Object.h"

namespace engine {

ListenerKey ListenerKey::Of(const Object* owner, const void* tag) {
    return ListenerKey{owner ? owner->Life().get() : nullptr, tag};
}

} // namespace engine
