#pragma once
// Instantiates an object template referenced in the scene `delayTime` seconds after the object is
// enabled, as a child keeping the template's local placement, on this object's layer. Disabling
// stops the wait and destroys the instance 0.1 s later.
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SerializedFields.h"

namespace Zor {

class DelayLoadTemplate : public engine::Behaviour {
    ZOR_OBJECT(DelayLoadTemplate, engine::Behaviour, "Zor.DelayLoadTemplate")
public:
    engine::Ref<engine::ObjectTemplate> template_;
    float delayTime = 0.0f;
    engine::GameObject* instance() const { return _newGo.get(); }

    void OnEnable() override;
    void OnDisable() override;

    static void DeclareFields(engine::SerializedFields::Declarer<DelayLoadTemplate>& f) {
        f.Field("template", &DelayLoadTemplate::template_).Field("delayTime", &DelayLoadTemplate::delayTime);
    }

private:
    engine::Routine CoLoad();
    engine::Ref<engine::GameObject> _newGo;
    engine::Coroutine _routine;
};

} // namespace Zor
