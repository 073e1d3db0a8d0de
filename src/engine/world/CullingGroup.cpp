#include "engine/world/CullingGroup.h"

#include "engine/core/Log.h"
#include "engine/world/Frustum.h"

#include <algorithm>

namespace engine {

namespace {

struct Registered {
    CullingGroup* group;
    std::weak_ptr<bool> alive;
};

std::vector<Registered>& Groups() {
    static std::vector<Registered> groups;
    return groups;
}

} // namespace

CullingGroup::CullingGroup() {
    Groups().push_back({this, alive_});
}

CullingGroup::~CullingGroup() {
    Dispose();
}

void CullingGroup::Dispose() {
    if (!*alive_) {
        return;
    }
    *alive_ = false;
    handler_ = nullptr;
    auto& groups = Groups();
    std::erase_if(groups, [this](const Registered& r) { return r.group == this; });
}

void CullingGroup::SetBoundingSpheres(std::span<BoundingSphere> spheres) {
    spheres_ = spheres;
    states_.assign(spheres.size(), SphereState{});
    count_ = 0;
}

void CullingGroup::SetBoundingSphereCount(int count) {
    count = std::clamp(count, 0, boundingSphereCapacity());
    for (int i = count_; i < count; ++i) {
        states_[static_cast<std::size_t>(i)] = SphereState{};
    }
    count_ = count;
}

void CullingGroup::EraseSwapBack(int index) {
    if (!Live(index)) {
        return;
    }
    const auto last = static_cast<std::size_t>(count_ - 1);
    const auto slot = static_cast<std::size_t>(index);
    spheres_[slot] = spheres_[last];
    states_[slot] = states_[last];
    --count_;
}

void CullingGroup::SetBoundingDistances(std::span<const float> distances) {
    distances_.assign(distances.begin(), distances.end());
}

void CullingGroup::SetDistanceReferencePoint(Transform* transform) {
    referenceTransform_ = transform;
    referencePoint_.reset();
}

void CullingGroup::SetDistanceReferencePoint(const Vector3& point) {
    referenceTransform_ = nullptr;
    referencePoint_ = point;
}

bool CullingGroup::IsVisible(int index) const {
    return Live(index) && states_[static_cast<std::size_t>(index)].visible;
}

int CullingGroup::GetDistance(int index) const {
    return Live(index) ? states_[static_cast<std::size_t>(index)].band : -1;
}

Vector3 CullingGroup::ReferencePoint() const {
    if (const Transform* t = referenceTransform_.get()) {
        return t->position();
    }
    if (referencePoint_) {
        return *referencePoint_;
    }
    if (const Camera* camera = camera_.get()) {
        return camera->transform()->position();
    }
    return Vector3::zero;
}

int CullingGroup::BandOf(float squaredCentreDistance, float radius) const {
    // The surface distance max(0, centre distance - radius) is at or beyond a positive boundary b
    // exactly when the centre distance is at or beyond b + radius: compared squared, no root.
    int band = 0;
    for (float boundary : distances_) {
        const float reach = boundary + radius;
        if (boundary <= 0.0f || reach <= 0.0f || squaredCentreDistance >= reach * reach) {
            ++band;
        }
    }
    return band;
}

void CullingGroup::Evaluate() {
    if (!enabled_ || !*alive_) {
        return;
    }
    std::optional<Frustum> frustum;
    if (const Camera* camera = camera_.get()) {
        frustum.emplace(Frustum::Of(*camera));
    }
    const Vector3 reference = ReferencePoint();
    const std::shared_ptr<bool> alive = alive_;
    for (int i = 0; i < count_; ++i) {
        const BoundingSphere& sphere = spheres_[static_cast<std::size_t>(i)];
        const bool visible = frustum && frustum->Intersects(sphere.position, sphere.radius);
        const int band = BandOf((sphere.position - reference).sqrMagnitude(), sphere.radius);
        SphereState& state = states_[static_cast<std::size_t>(i)];
        if (visible == state.visible && band == state.band) {
            continue;
        }
        const CullingGroupEvent e{i, visible, state.visible, band, state.band};
        state = {visible, band};
        if (!handler_) {
            continue;
        }
        StateChanged handler = handler_; // the handler may replace itself or dispose the group
        try {
            handler(e);
        } catch (...) {
            Log::CurrentException("CullingGroup.onStateChanged");
        }
        if (!*alive) {
            return;
        }
    }
}

void CullingGroup::EvaluateAll() {
    const std::vector<Registered> snapshot = Groups();
    for (const Registered& r : snapshot) {
        if (auto alive = r.alive.lock(); alive && *alive) {
            r.group->Evaluate();
        }
    }
}

} // namespace engine
