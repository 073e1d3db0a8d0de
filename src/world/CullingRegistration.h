#pragma once
// The manager a culling proxy registered with. A proxy is registered once (starting again while
// registered with a live manager does nothing) and is only ever removed from that manager,
// never from another that happens to be the instance by then.
#include "world/CullingManager.h"

namespace Zor {

class CullingRegistration {
public:
    // Registered with a live manager and held by it.
    bool registered(const ICulling& proxy) const;
    CullingManager* manager() const { return manager_.get(); }

    // Registers with the live instance unless already registered; true when registered after.
    bool Start(ICulling& proxy);
    // With a live manager and an index >= 0: removes the proxy (by the index it reports) and sets
    // its index to -1; true then. Without a live manager nothing changes. The manager stays
    // known, so a proxy whose reported index was stale is still found by Release.
    bool Stop(ICulling& proxy);
    // The proxy goes away: removed from its manager whatever index it reports.
    void Release(ICulling& proxy);

private:
    engine::Ref<CullingManager> manager_;
};

} // namespace Zor
