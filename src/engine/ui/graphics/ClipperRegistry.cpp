#include "engine/ui/graphics/ClipperRegistry.h"

#include "engine/ui/graphics/RectMask.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Ref<RectMask>>& Masks() {
    static std::vector<Ref<RectMask>> masks;
    return masks;
}
} // namespace

void ClipperRegistry::Register(RectMask* mask) {
    auto& masks = Masks();
    if (mask && std::find(masks.begin(), masks.end(), Ref<RectMask>(mask)) == masks.end()) {
        masks.emplace_back(mask);
    }
}

void ClipperRegistry::Unregister(RectMask* mask) {
    auto& masks = Masks();
    std::erase_if(masks, [mask](const Ref<RectMask>& m) { return !m || m.get() == mask; });
}

void ClipperRegistry::Cull() {
    auto& masks = Masks();
    std::erase_if(masks, [](const Ref<RectMask>& m) { return !m; });
    // A snapshot: clipping may enable or disable masks.
    const std::vector<Ref<RectMask>> snapshot = masks;
    for (const Ref<RectMask>& ref : snapshot) {
        RectMask* mask = ref.get();
        if (mask && !mask->destroyPending() && mask->isActiveAndEnabled()) {
            mask->PerformClipping();
        }
    }
}

void ClipperRegistry::Reset() {
    Masks().clear();
}

} // namespace engine
