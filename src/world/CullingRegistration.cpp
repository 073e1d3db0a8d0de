#include "world/CullingRegistration.h"

namespace Zor {

bool CullingRegistration::registered(const ICulling& proxy) const {
    const CullingManager* m = manager_.get();
    return m && m->Holds(proxy);
}

bool CullingRegistration::Start(ICulling& proxy) {
    if (registered(proxy)) {
        return true;
    }
    CullingManager* m = CullingManager::Instance();
    if (!m) {
        return false;
    }
    if (!m->Holds(proxy) && !m->AddCullingProxy(proxy)) {
        return false;
    }
    manager_ = m; // also when the proxy was added to the manager directly
    return true;
}

bool CullingRegistration::Stop(ICulling& proxy) {
    CullingManager* m = manager_.get();
    if (!m || proxy.GetCullingIndex() < 0) {
        return false;
    }
    m->RemoveCullingProxy(proxy);
    proxy.SetCullingIndex(-1);
    return true;
}

void CullingRegistration::Release(ICulling& proxy) {
    if (CullingManager* m = manager_.get()) {
        m->ReleaseCullingProxy(proxy);
    }
    manager_.reset();
}

} // namespace Zor
