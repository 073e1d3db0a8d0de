#include "resources/DelayLoadTemplate.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"

namespace Zor {

void DelayLoadTemplate::OnEnable() {
    _routine = StartCoroutine(CoLoad());
}

engine::Routine DelayLoadTemplate::CoLoad() {
    co_await engine::WaitForSeconds{delayTime};
    if (template_) {
        engine::GameObject* go = engine::Instantiate(template_.get(), transform());
        _newGo = go;
        Utility::SetLayer(go, gameObject()->layer(), true);
    }
}

void DelayLoadTemplate::OnDisable() {
    StopCoroutine(_routine);
    if (_newGo) {
        engine::Object::Destroy(_newGo.get(), 0.1f);
        _newGo.reset();
    }
}

} // namespace Zor
