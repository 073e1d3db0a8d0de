#pragma once
// Watches an array of bounding spheres that its owner keeps and tells the owner, sphere by sphere,
// when one enters or leaves the view of a camera and when its distance band changes.
//
// - The sphere array is the owner's (SetBoundingSpheres hands over a view, nothing is copied):
//   the owner writes spheres in place and says how many are live (SetBoundingSphereCount).
//   The group keeps a state per slot (visible, band). EraseSwapBack(i) moves the last live
//   sphere, and its state, into slot i, so the moved sphere raises no event for the move.
//   Slots that become live through a larger count start invisible in band 0.
// - Visibility: the sphere intersects the target camera's frustum (Frustum::Of: the camera's
//   own lens, perspective or orthographic). Without a live camera no sphere is visible.
// - Distance: from the reference point (a transform, a fixed point, or else the camera's
//   position) to the sphere's surface: the distance to the centre minus the radius, 0 inside
//   the sphere. Band: the number of band boundaries at or below that distance, so with the
//   boundaries 50, 100, 150, 300, 1000 a sphere whose surface is 49.9 away is in band 0, one at
//   exactly 50 in band 1, one beyond 1000 in band 5. Without boundaries every sphere is in band 0.
// - Evaluation runs once per frame for every enabled group, in the order the groups were made,
//   in the frame's Culling phase (after LateUpdate; engine module "world"). Spheres are visited
//   in index order; a sphere whose visibility or band differs from its state gets its state
//   updated and then its event. The handler may add spheres (a larger count: they are visited in
//   the same pass), erase spheres (a sphere moved into a slot already passed is visited next
//   frame, none is visited twice or lost) or dispose the group (the pass ends).
// - An exception escaping the handler is logged; the pass goes on.
// Main thread only.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/world/BoundingSphere.h"
#include "engine/world/CullingGroupEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class CullingGroup {
public:
    using StateChanged = std::function<void(const CullingGroupEvent&)>;

    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    // No evaluation after this, and the handler is dropped. Done by the destructor as well.
    void Dispose();
    bool disposed() const { return !*alive_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    void SetTargetCamera(Camera* camera) { camera_ = camera; }

    void SetBoundingSpheres(std::span<BoundingSphere> spheres);
    int boundingSphereCapacity() const { return static_cast<int>(spheres_.size()); }
    // Clamped to [0, capacity].
    void SetBoundingSphereCount(int count);
    int boundingSphereCount() const { return count_; }
    // Moves the last live sphere and its state into `index` and drops one from the count. An index
    // outside the live spheres does nothing.
    void EraseSwapBack(int index);

    // Ascending boundaries of the distance bands (copied).
    void SetBoundingDistances(std::span<const float> distances);
    const std::vector<float>& boundingDistances() const { return distances_; }

    void SetDistanceReferencePoint(Transform* transform);
    void SetDistanceReferencePoint(const Vector3& point);

    // The state of a live sphere as of the last evaluation; false and -1 for any other index.
    bool IsVisible(int index) const;
    int GetDistance(int index) const;

    void SetStateChangedHandler(StateChanged handler) { handler_ = std::move(handler); }

    // One evaluation of this group (when enabled).
    void Evaluate();
    // Evaluates every enabled group, in creation order.
    static void EvaluateAll();

private:
    struct SphereState {
        bool visible = false;
        int band = 0;
    };
    bool Live(int index) const { return index >= 0 && index < count_; }
    Vector3 ReferencePoint() const;
    int BandOf(float squaredCentreDistance, float radius) const;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool enabled_ = true;
    Ref<Camera> camera_;
    std::span<BoundingSphere> spheres_;
    std::vector<SphereState> states_;
    int count_ = 0;
    std::vector<float> distances_;
    Ref<Transform> referenceTransform_;
    std::optional<Vector3> referencePoint_;
    StateChanged handler_;
};

} // namespace engine
