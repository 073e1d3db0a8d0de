#pragma once
// The effect detail level of a scene: agents (EffectLodAgent) ask it, when they are enabled,
// which of their detail children to show. The last manager created is the one in use; it stops
// being in use when it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SerializedFields.h"

namespace Zor {

class EffectLodManager final : public engine::Behaviour {
    ZOR_OBJECT(EffectLodManager, engine::Behaviour, "Zor.EffectLodManager")
public:
    int _lodLevel = 1;
    bool _isUseDistort = false;

    // The manager in use; null when none (a destroyed manager reads as none).
    static EffectLodManager* Instance() { return _instance.get(); }

    // Level 1: all three off; 2: lod1 on, lod2 and niuQu off; 3: lod1 and lod2 on, niuQu as
    // _isUseDistort; any other level: nothing changes. Null objects are skipped.
    void SetLoadEnableByLevel(engine::GameObject* lod1, engine::GameObject* lod2,
                              engine::GameObject* niuQu) const;
    // Sets the object's own active flag when it exists and differs.
    static void SetLoadGoActive(engine::GameObject* lodGo, bool active);

    void Awake() override;

    static void DeclareFields(engine::SerializedFields::Declarer<EffectLodManager>& f);

private:
    static inline engine::Ref<EffectLodManager> _instance;
};

} // namespace Zor
