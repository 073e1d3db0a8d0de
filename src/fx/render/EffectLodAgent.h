#pragma once
// An effect's detail children: when enabled it has the EffectLodManager in use show or hide them
// for the current level. A level change reaches an effect the next time it is enabled; with no
// manager in use the children stay as they are.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SerializedFields.h"

namespace Zor {

class EffectLodAgent final : public engine::Behaviour {
    ZOR_OBJECT(EffectLodAgent, engine::Behaviour, "Zor.EffectLodAgent")
public:
    engine::Ref<engine::GameObject> _lod1;  // shown from level 2
    engine::Ref<engine::GameObject> _lod2;  // shown from level 3
    engine::Ref<engine::GameObject> _niuQu; // the distortion child

    void OnEnable() override;

    static void DeclareFields(engine::SerializedFields::Declarer<EffectLodAgent>& f);
};

} // namespace Zor
