#pragma once
// A proxy of the culling service: it reports its sphere and hears its visibility and distance
// band changes (CullingManager). A proxy stores the sphere index the manager gives it; -1 means
// that it is not registered.
#include "engine/math/Vector3.h"
#include "engine/world/CullingGroupEvent.h"

namespace Zor {

class ICulling {
public:
    virtual ~ICulling() = default;
    virtual int GetCullingIndex() const = 0;
    virtual void SetCullingIndex(int cullingIndex) = 0;
    virtual engine::Vector3 GetPosition() const = 0;
    virtual float GetRadius() const = 0;
    virtual void OnVisible(const engine::CullingGroupEvent& e) = 0;
    virtual void OnInvisible(const engine::CullingGroupEvent& e) = 0;
    virtual void OnDistanceChanged(const engine::CullingGroupEvent& e) = 0;
};

} // namespace Zor
