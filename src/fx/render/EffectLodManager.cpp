#include "fx/render/EffectLodManager.h"

#include "engine/core/Log.h"

namespace Zor {

void EffectLodManager::Awake() {
    if (_instance) {
        engine::Log::Error("_instance is not null");
    }
    _instance = this;
}

void EffectLodManager::SetLoadGoActive(engine::GameObject* lodGo, bool active) {
    if (lodGo && lodGo->activeSelf() != active) {
        lodGo->SetActive(active);
    }
}

void EffectLodManager::SetLoadEnableByLevel(engine::GameObject* lod1, engine::GameObject* lod2,
                                            engine::GameObject* niuQu) const {
    switch (_lodLevel) {
    case 1:
        SetLoadGoActive(lod1, false);
        SetLoadGoActive(lod2, false);
        SetLoadGoActive(niuQu, false);
        break;
    case 2:
        SetLoadGoActive(lod1, true);
        SetLoadGoActive(lod2, false);
        SetLoadGoActive(niuQu, false);
        break;
    case 3:
        SetLoadGoActive(lod1, true);
        SetLoadGoActive(lod2, true);
        SetLoadGoActive(niuQu, _isUseDistort);
        break;
    default:
        break;
    }
}

void EffectLodManager::DeclareFields(engine::SerializedFields::Declarer<EffectLodManager>& f) {
    f.Field("_lodLevel", &EffectLodManager::_lodLevel)
        .Field("_isUseDistort", &EffectLodManager::_isUseDistort);
}

} // namespace Zor
