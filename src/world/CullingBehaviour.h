#pragma once
// A scene object as a culling proxy: its sphere is the object's world position with `_radius`.
// A dynamic one writes its sphere anew every frame while registered. The two script callbacks
// hear the object becoming visible and invisible. Main thread only.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "world/CullingRegistration.h"
#include "world/ICulling.h"

namespace Zor {

class CullingBehaviour : public engine::Behaviour, public ICulling {
    ZOR_OBJECT(CullingBehaviour, engine::Behaviour, "Zor.CullingBehaviour")
public:
    using OnVisibleCallback = Zor::Callbacks::CullingBehaviour_OnVisibleCallback;
    using OnInvisibleCallback = Zor::Callbacks::CullingBehaviour_OnInvisibleCallback;

    ~CullingBehaviour() override;

    int GetCullingIndex() const override { return _cullingIndex; }
    void SetCullingIndex(int cullingIndex) override { _cullingIndex = cullingIndex; }
    engine::Vector3 GetPosition() const override;
    float GetRadius() const override { return _radius; }
    void OnVisible(const engine::CullingGroupEvent& e) override;
    void OnInvisible(const engine::CullingGroupEvent& e) override;
    void OnDistanceChanged(const engine::CullingGroupEvent& e) override;

    // With the live manager; nothing when already registered or when there is none.
    void StartCulling();
    void StopCulling();

    void Update() override;
    // StopCulling, then both callbacks' script functions are released.
    void OnDestroy() override;

    float _radius = 1.0f;
    bool _dynamic = false;
    OnVisibleCallback onVisibleCallback;
    OnInvisibleCallback onInvisibleCallback;

private:
    int _cullingIndex = -1;
    CullingRegistration _registration;
};

} // namespace Zor
