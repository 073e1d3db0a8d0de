#include "world/SceneDynamicNode.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Zor {

int SceneDynamicNode::loadingCount = 0;

SceneDynamicNode::SceneDynamicNode(SceneDynamicNodeInfo info, int level)
    : _nodeInfo(std::move(info)), _level(level) {}

SceneDynamicNode::~SceneDynamicNode() {
    StopCulling();
    _registration.Release(*this);
}

void SceneDynamicNode::StartCulling() {
    _registration.Start(*this);
    _culling = true;
}

void SceneDynamicNode::StopCulling() {
    Unload();
    _registration.Stop(*this);
    _culling = false;
}

void SceneDynamicNode::OnVisible(const engine::CullingGroupEvent& e) {
    if (Wanted(e.currentDistance) && !IsLoaded() && !IsLoading()) {
        Load();
    }
}

void SceneDynamicNode::OnInvisible(const engine::CullingGroupEvent&) {
    Unload();
}

void SceneDynamicNode::OnDistanceChanged(const engine::CullingGroupEvent& e) {
    if (!Wanted(e.currentDistance)) {
        Unload();
    } else if (e.isVisible && !IsLoaded() && !IsLoading()) {
        Load();
    }
}

void SceneDynamicNode::Load() {
    Unload();
    ObjectLoadManager* loader = ObjectLoadManager::Instance();
    if (!loader) {
        engine::Log::Error("SceneDynamicNode:No ObjectLoadManager to load assetId = {0}", _nodeInfo.assetId);
        return;
    }
    std::weak_ptr<SceneDynamicNode*> self = _self;
    auto onLoad =
        ObjectLoadCallback::FromFunction([self](const script::LuaValue&, engine::GameObject* instance,
                                                const std::string&, const script::LuaValue&) {
            if (auto node = self.lock()) {
                (*node)->OnObjectLoad(instance);
            }
        });
    _loader = loader;
    _loadSerial = loader->Load(_nodeInfo.assetId, {}, std::move(onLoad));
    ++loadingCount;
}

void SceneDynamicNode::Unload() {
    ObjectLoadManager* loader = _loader.get();
    if (_loadSerial > 0) {
        if (loader) {
            loader->CancelLoad(_loadSerial);
        }
        _loadSerial = 0;
        --loadingCount;
    }
    if (_holdsInstance) {
        if (loader) {
            loader->Unload(_nodeInfo.assetId, _go.get(), true);
        }
        _go = nullptr;
        _holdsInstance = false;
    }
}

void SceneDynamicNode::OnObjectLoad(engine::GameObject* instance) {
    --loadingCount;
    _loadSerial = 0;
    if (!instance) {
        engine::Log::Error("SceneDynamicNode:Load Object Failed!!assetId = {0}", _nodeInfo.assetId);
        return;
    }
    _go = instance;
    _holdsInstance = true;
    engine::Transform* t = instance->transform();
    t->SetParent(_nodeInfo.parent.get(), false);
    t->SetLocalPosition(_nodeInfo.localPosition);
    t->SetLocalScale(_nodeInfo.localScale);
    t->SetLocalRotation(_nodeInfo.localRotation);
    ApplyLightmaps(*instance);
    instance->SetActive(true);
}

void SceneDynamicNode::ApplyLightmaps(engine::GameObject& instance) const {
    const auto renderers = instance.GetComponentsInChildren<engine::Renderer>(true);
    const std::size_t n = std::min(renderers.size(), _nodeInfo.lightmapIndexes.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::Renderer* r = renderers[i];
        const int index = _nodeInfo.lightmapIndexes[i];
        if (!r->receiveShadows || index < 0) {
            continue;
        }
        r->lightmapIndex = index;
        if (i < _nodeInfo.lightmapScaleOffset.size()) {
            r->lightmapScaleOffset = _nodeInfo.lightmapScaleOffset[i];
        }
    }
}

} // namespace Zor
