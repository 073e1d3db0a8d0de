#include "world/CullingBehaviour.h"

#include "core/util/Utility.h"
#include "engine/core/Transform.h"

namespace Zor {

CullingBehaviour::~CullingBehaviour() {
    _registration.Release(*this);
}

engine::Vector3 CullingBehaviour::GetPosition() const {
    return transform()->position();
}

void CullingBehaviour::OnVisible(const engine::CullingGroupEvent&) {
    if (onVisibleCallback) {
        onVisibleCallback();
    }
}

void CullingBehaviour::OnInvisible(const engine::CullingGroupEvent&) {
    if (onInvisibleCallback) {
        onInvisibleCallback();
    }
}

void CullingBehaviour::OnDistanceChanged(const engine::CullingGroupEvent&) {}

void CullingBehaviour::StartCulling() {
    _registration.Start(*this);
}

void CullingBehaviour::StopCulling() {
    _registration.Stop(*this);
}

void CullingBehaviour::Update() {
    if (!_dynamic || _cullingIndex < 0) {
        return;
    }
    if (CullingManager* m = _registration.manager()) {
        m->UpdateBoundSphere(_cullingIndex, GetPosition(), _radius);
    }
}

void CullingBehaviour::OnDestroy() {
    StopCulling();
    _registration.Release(*this);
    Utility::DestoryDelegate(onVisibleCallback.Erased());
    Utility::DestoryDelegate(onInvisibleCallback.Erased());
}

} // namespace Zor
