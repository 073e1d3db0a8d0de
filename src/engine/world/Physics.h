#pragma once
// Ray casts against the colliders that take part (Collider), filtered by the layer of each
// collider's object: a collider is tested when bit `layer` of the mask is set. The default mask
// leaves out layer 2, "Ignore Raycast". Hits lie at distances 0 .. maxDistance along the ray.
// Main thread only.
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/world/RaycastHit.h"

#include <span>
#include <vector>

namespace engine {

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int AllLayers = ~0;

    // The nearest hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    // The nearest results.size() hits into the caller's buffer, nearest first; returns how many.
    // Entries past the count are left as they were. Allocates nothing.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);

private:
    template <typename F> static void ForEachHit(const Ray& ray, float maxDistance, int layerMask, F&& visit);
};

} // namespace engine
