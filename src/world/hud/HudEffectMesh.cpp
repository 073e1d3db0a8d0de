#include "world/hud/HudEffectMesh.h"

#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "resources/EffectLoad.h"
#include "resources/ObjectLoadManager.h"

namespace Zor {

void HudEffectMesh::SetWidth(int width) {
    if (width != _width) {
        _width = width;
        _bounds.SetSize({static_cast<float>(_width), static_cast<float>(_height), 0.0f});
        _layoutDirty = true;
    }
}

void HudEffectMesh::SetHeight(int height) {
    if (height != _height) {
        _height = height;
        _bounds.SetSize({static_cast<float>(_width), static_cast<float>(_height), 0.0f});
        _layoutDirty = true;
    }
}

void HudEffectMesh::SetEffectScale(float scale) {
    _effectScale = scale;
    if (_effectGo) {
        _effectGo->transform()->SetLocalScale(engine::Vector3::one * _effectScale);
    }
}

void HudEffectMesh::SetAssetId(const std::string& assetId) {
    Unload();
    _assetId = assetId;
    if (gameObject()->activeInHierarchy()) {
        StartLoad();
    }
}

void HudEffectMesh::Start() {
    _bounds =
        engine::Bounds({0.0f, 0.0f, 0.0f}, {static_cast<float>(_width), static_cast<float>(_height), 0.0f});
    _layoutDirty = true;
    Unload();
    StartLoad();
}

void HudEffectMesh::OnDestroy() {
    CancelEffectLoad(_loadSerial);
    if (ObjectLoadManager* loader = ObjectLoadManager::Instance(); loader && _effectGo) {
        loader->Unload(_assetId, _effectGo.get(), false);
    }
    _effectGo = nullptr;
    _assetId.clear();
}

void HudEffectMesh::StartLoad() {
    _loadSerial = LoadEffect(this, _assetId, &HudEffectMesh::OnEffectLoaded);
}

void HudEffectMesh::Unload() {
    if (!engine::Application::isPlaying()) {
        return;
    }
    CancelEffectLoad(_loadSerial);
    ObjectLoadManager* loader = ObjectLoadManager::Instance();
    if (_effectGo) {
        if (loader) {
            loader->Unload(_assetId, _effectGo.get(), true);
        }
        _effectGo = nullptr;
    }
}

void HudEffectMesh::OnEffectLoaded(engine::GameObject* instance) {
    _loadSerial = 0;
    if (!instance) {
        engine::Log::Error("UIEffectContainer:Load Effect Failed!!assetId = {0}", _assetId);
        return;
    }
    _effectGo = instance;
    instance->transform()->SetParent(transform(), false);
    Utility::SetLayer(instance, gameObject()->layer(), true);
    instance->SetActive(true);
    instance->transform()->SetLocalScale(engine::Vector3::one * _effectScale);
}

} // namespace Zor
