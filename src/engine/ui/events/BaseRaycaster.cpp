#include "engine/ui/events/BaseRaycaster.h"

#include "engine/ui/events/EventRegistries.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Ref<BaseRaycaster>>& Enabled() {
    static std::vector<Ref<BaseRaycaster>> list;
    return list;
}

void Forget(const BaseRaycaster* raycaster) {
    auto& list = Enabled();
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [raycaster](const Ref<BaseRaycaster>& r) { return !r || r.get() == raycaster; }),
        list.end());
}
} // namespace

std::vector<BaseRaycaster*> BaseRaycaster::All() {
    std::vector<BaseRaycaster*> out;
    for (const Ref<BaseRaycaster>& ref : Enabled()) {
        BaseRaycaster* r = ref.get();
        if (r && !r->destroyPending() && r->isActiveAndEnabled()) {
            out.push_back(r);
        }
    }
    return out;
}

void BaseRaycaster::OnEnable() {
    Forget(this);
    Enabled().emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    Forget(this);
}

void detail::ResetRaycasters() {
    Enabled().clear();
}

} // namespace engine
