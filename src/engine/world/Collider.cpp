#include "engine/world/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<Collider*>& Registry() {
    static std::vector<Collider*> all;
    return all;
}
} // namespace

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

Collider::Collider() : slot_(Registry().size()) {
    Registry().push_back(this);
}

Collider::~Collider() {
    auto& all = Registry();
    all[slot_] = all.back();
    all[slot_]->slot_ = slot_;
    all.pop_back();
}

const std::vector<Collider*>& Collider::All() {
    return Registry();
}

bool Collider::takesPart() const {
    const GameObject* go = gameObject();
    return enabled_ && go && !destroyPending() && !go->destroyPending() && go->activeInHierarchy();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!takesPart() || !(maxDistance >= 0.0f)) {
        return false;
    }
    if (!Cast(ray, transform()->localToWorldMatrix(), maxDistance, hit)) {
        return false;
    }
    hit.collider = const_cast<Collider*>(this);
    return true;
}

} // namespace engine
