#pragma once
// The culling service: one culling group over one preallocated sphere array, and the proxies
// registered with it (sphere index -> proxy, the indexes always 0 .. count - 1). The group's
// state changes reach the proxies as OnInvisible, OnVisible, OnDistanceChanged, in that order.
// A component on a world object; the first live one made is Instance(). Main thread only.
//
// Sound forms of the service's edges (each logged where it refuses):
// - adding beyond the capacity (_multiplyingNum x 1024 spheres) or adding a proxy that is already
//   registered here is refused; the proxy keeps its index;
// - removing checks that the reported index holds that very proxy;
// - IsVisible and GetDistance outside the live spheres answer false and -1;
// - a proxy removed while the state changes are dispatched hears nothing more of that change,
//   and the proxy moved into its slot hears nothing of it either;
// - SetBoundingDistanceLevel refuses a level outside 0..4 before storing it.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/world/BoundingSphere.h"
#include "engine/world/CullingGroup.h"
#include "world/ICulling.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Zor {

class CullingManager : public engine::Behaviour {
    ZOR_OBJECT(CullingManager, engine::Behaviour, "Zor.CullingManager")
public:
    static constexpr int MAX_SPHERE_COUNT = 1024;
    static constexpr int kDistanceLevelCount = 5;
    // Band boundaries by distance level (world units).
    static constexpr std::array<std::array<float, 5>, kDistanceLevelCount> s_distancesList{{
        {25, 50, 100, 200, 1000},
        {35, 75, 120, 250, 1000},
        {50, 100, 150, 300, 1000},
        {75, 150, 200, 350, 1000},
        {100, 200, 250, 400, 1000},
    }};

    CullingManager() = default;
    ~CullingManager() override;

    static CullingManager* Instance();

    // True when the proxy got a sphere.
    bool AddCullingProxy(ICulling& proxy);
    // True when the proxy was registered at the index it reports and is now removed.
    bool RemoveCullingProxy(ICulling& proxy);
    // Removes the proxy whatever index it reports (a proxy that goes away); quiet when it is not
    // registered here.
    void ReleaseCullingProxy(ICulling& proxy);
    void UpdateBoundSphere(int index, const engine::Vector3& pos, float radius);
    bool IsVisible(int index) const;
    int GetDistance(int index) const;

    int GetBoundingDistanceLevel() const { return _boundingDistanceLevel; }
    // Throws std::out_of_range for a level outside 0..4, changing nothing.
    void SetBoundingDistanceLevel(int lvl);
    void SetDistanceReferencePoint(engine::Transform* transform);
    void ResetDistanceReferencePoint();

    int curSphereCount() const { return _curSphereCount; }
    int capacity() const { return static_cast<int>(_boundSpheres.size()); }
    // The proxy of a live sphere, or null.
    ICulling* ProxyAt(int index) const;
    bool Holds(const ICulling& proxy) const { return _indexOfProxy.contains(&proxy); }
    const engine::BoundingSphere& BoundSphere(int index) const {
        return _boundSpheres.at(static_cast<std::size_t>(index));
    }
    engine::CullingGroup* cullingGroup() const { return _cullingGroup.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Set on the component in the scene.
    engine::Ref<engine::Camera> _camera;
    int _multiplyingNum = 64;
    int _boundingDistanceLevel = 2;

private:
    void OnBoundingDistanceLevelChanged();
    void OnCullingGroupStateChanged(const engine::CullingGroupEvent& e);
    void RemoveAt(int key);

    std::unique_ptr<engine::CullingGroup> _cullingGroup;
    std::vector<engine::BoundingSphere> _boundSpheres;
    int _curSphereCount = 0;
    std::vector<ICulling*> _allCullingProxies; // by sphere index; live up to _curSphereCount
    std::unordered_map<const ICulling*, int> _indexOfProxy;
};

} // namespace Zor
