#pragma once
// The animation controller component: which controller (and so which clips) an animated object
// plays. Playback itself is not modelled.
#include "engine/core/Component.h"
#include "engine/render/RuntimeAnimatorController.h"

namespace engine {

class Animator final : public Behaviour {
    ZOR_OBJECT(Animator, Behaviour, "Animator")
public:
    RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller) { controller_ = controller; }

private:
    Ref<RuntimeAnimatorController> controller_;
};

} // namespace engine
