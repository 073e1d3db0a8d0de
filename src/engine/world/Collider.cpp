#include "engine/world/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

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
    return takesPart() && CastPlaced(ray, transform()->localToWorldMatrix(), maxDistance, hit);
}

bool Collider::CastPlaced(const Ray& ray, const Matrix4x4& toWorld, float maxDistance,
                          RaycastHit& hit) const {
    if (!(maxDistance >= 0.0f)) {
        return false;
    }
    Vector3 center;
    float radius = 0.0f;
    if (LocalBounds(center, radius)) {
        const float scale = std::max({toWorld.MultiplyVector(Vector3::right).magnitude(),
                                      toWorld.MultiplyVector(Vector3::up).magnitude(),
                                      toWorld.MultiplyVector(Vector3::forward).magnitude()});
        const float r = radius * scale;
        const Vector3 toCenter = toWorld.MultiplyPoint3x4(center) - ray.origin();
        const float along = Vector3::Dot(toCenter, ray.direction());
        const float across = toCenter.sqrMagnitude() - along * along;
        if (across > r * r || along + r < 0.0f || along - r > maxDistance) {
            return false; // clear of the bounding sphere
        }
    }
    if (!Cast(ray, toWorld, maxDistance, hit)) {
        return false;
    }
    hit.collider = const_cast<Collider*>(this);
    return true;
}

} // namespace engine
