#include "ui/model/UIEffectContainer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "resources/EffectLoad.h"
#include "resources/ObjectLoadManager.h"

namespace Zor {

void UIEffectContainer::SetAssetId(const std::string& assetId) {
    Unload(true);
    _assetId = assetId;
    if (gameObject()->activeInHierarchy()) {
        Load();
    }
}

void UIEffectContainer::Awake() {
    UIModelRenderer::Awake();
    SetModel(nullptr);
    _loadSerial = 0;
}

void UIEffectContainer::OnEnable() {
    UIModelRenderer::OnEnable();
    Load();
}

void UIEffectContainer::OnDisable() {
    UIModelRenderer::OnDisable();
    Unload(false);
}

void UIEffectContainer::Load() {
    Unload(false);
    _loadSerial = LoadEffect(this, _assetId, &UIEffectContainer::OnEffectLoaded);
}

void UIEffectContainer::Unload(bool ifCache) {
    if (!engine::Application::isPlaying()) {
        return;
    }
    CancelEffectLoad(_loadSerial);
    ObjectLoadManager* loader = ObjectLoadManager::Instance();
    if (_model) {
        engine::GameObject* instance = _model.get();
        _model = nullptr;
        if (loader) {
            loader->Unload(_assetId, instance, ifCache);
        } else {
            engine::Object::Destroy(instance);
        }
    }
}

void UIEffectContainer::OnEffectLoaded(engine::GameObject* instance) {
    _loadSerial = 0;
    if (!instance) {
        engine::Log::Error("UIEffectContainer:Load Effect Failed!!assetId = {0}", _assetId);
        return;
    }
    SetModel(instance);
}

} // namespace Zor
