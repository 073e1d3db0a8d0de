#pragma once
// One authored part of a streaming level as a culling proxy: its template is instanced (through
// ObjectLoadManager) while its sphere is visible and its distance band + level < 5, and handed
// back to the pool otherwise. A node is loading (a load in flight), loaded (holding an instance)
// or idle; loadingCount counts the loads in flight over every node. Main thread only.
#include "engine/core/GameObject.h"
#include "resources/ObjectLoadManager.h"
#include "world/CullingRegistration.h"
#include "world/ICulling.h"
#include "world/SceneDynamicLevelInfo.h"

#include <memory>

namespace Zor {

class SceneDynamicNode final : public ICulling {
public:
    SceneDynamicNode(SceneDynamicNodeInfo info, int level);
    // StopCulling.
    ~SceneDynamicNode() override;
    SceneDynamicNode(const SceneDynamicNode&) = delete;
    SceneDynamicNode& operator=(const SceneDynamicNode&) = delete;

    static int loadingCount;

    int GetCullingIndex() const override { return _cullingIndex; }
    void SetCullingIndex(int cullingIndex) override { _cullingIndex = cullingIndex; }
    engine::Vector3 GetPosition() const override { return _nodeInfo.center; }
    float GetRadius() const override { return _nodeInfo.radius; }
    void OnVisible(const engine::CullingGroupEvent& e) override;
    void OnInvisible(const engine::CullingGroupEvent& e) override;
    void OnDistanceChanged(const engine::CullingGroupEvent& e) override;

    // Registers with the live culling manager.
    void StartCulling();
    // Unloads, then leaves the culling manager (its index becomes -1).
    void StopCulling();

    bool IsLoaded() const { return static_cast<bool>(_go); }
    bool IsLoading() const { return _loadSerial > 0; }
    engine::GameObject* instance() const { return _go.get(); }
    bool culling() const { return _culling; }

private:
    bool Wanted(int band) const { return band + _level < SceneDynamicLevelInfo::LEVEL_COUNT; }
    void Load();
    // Cancels a load in flight and hands a held instance back; the instance's asset reference is
    // given back also when the instance was destroyed elsewhere meanwhile.
    void Unload();
    void OnObjectLoad(engine::GameObject* instance);
    void ApplyLightmaps(engine::GameObject& instance) const;

    SceneDynamicNodeInfo _nodeInfo;
    int _level;
    engine::Ref<engine::GameObject> _go;
    bool _holdsInstance = false;
    int _loadSerial = 0;
    int _cullingIndex = -1;
    bool _culling = false;
    CullingRegistration _registration;
    engine::Ref<ObjectLoadManager> _loader;    // the one the current load or instance is from
    std::shared_ptr<SceneDynamicNode*> _self = // what a load's callback reaches the node by
        std::make_shared<SceneDynamicNode*>(this);
};

} // namespace Zor
