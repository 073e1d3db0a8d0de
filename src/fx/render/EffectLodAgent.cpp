#include "fx/render/EffectLodAgent.h"

#include "fx/render/EffectLodManager.h"

namespace Zor {

void EffectLodAgent::OnEnable() {
    if (EffectLodManager* manager = EffectLodManager::Instance()) {
        manager->SetLoadEnableByLevel(_lod1.get(), _lod2.get(), _niuQu.get());
    }
}

void EffectLodAgent::DeclareFields(engine::SerializedFields::Declarer<EffectLodAgent>& f) {
    f.Field("_lod1", &EffectLodAgent::_lod1)
        .Field("_lod2", &EffectLodAgent::_lod2)
        .Field("_niuQu", &EffectLodAgent::_niuQu);
}

} // namespace Zor
