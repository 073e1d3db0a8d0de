#include "engine/world/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Collider.h"

#include <algorithm>

namespace engine {

namespace {

bool InMask(const Collider& collider, int layerMask) {
    const GameObject* go = collider.gameObject();
    const int layer = go ? go->layer() : -1;
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

} // namespace

// Calls visit(hit) for every collider the ray meets. Colliders that share a parent (tiles of one
// map) share its world matrix: it is worked out once per cast (nothing moves during one).
template <typename F> void Physics::ForEachHit(const Ray& ray, float maxDistance, int layerMask, F&& visit) {
    const Transform* lastParent = nullptr;
    Matrix4x4 parentToWorld;
    for (const Collider* collider : Collider::All()) {
        if (!InMask(*collider, layerMask) || !collider->takesPart()) {
            continue;
        }
        const Transform* t = collider->transform();
        const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
        const Transform* parent = t->parent();
        if (parent && parent != lastParent) {
            parentToWorld = parent->localToWorldMatrix();
            lastParent = parent;
        }
        RaycastHit hit;
        if (collider->CastPlaced(ray, parent ? parentToWorld * local : local, maxDistance, hit)) {
            visit(hit);
        }
    }
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    RaycastHit nearest;
    const int n = RaycastNonAlloc(ray, std::span<RaycastHit>(&nearest, 1), maxDistance, layerMask);
    if (n > 0) {
        hit = nearest;
    }
    return n > 0;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask) {
    int count = 0;
    const int capacity = static_cast<int>(results.size());
    if (capacity == 0) {
        return 0;
    }
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& hit) {
        // Insertion into the sorted prefix; when full, a hit farther than the last is dropped.
        int at = count;
        if (count == capacity) {
            if (hit.distance >= results[static_cast<std::size_t>(count - 1)].distance) {
                return;
            }
            at = count - 1;
        } else {
            ++count;
        }
        while (at > 0 && results[static_cast<std::size_t>(at - 1)].distance > hit.distance) {
            results[static_cast<std::size_t>(at)] = results[static_cast<std::size_t>(at - 1)];
            --at;
        }
        results[static_cast<std::size_t>(at)] = hit;
    });
    return count;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace engine
