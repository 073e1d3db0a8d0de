#pragma once
// The setters of the animation player. Each takes no arguments and reads the manager's
// current-item state (FastAnimationManager::s_*): the group setters apply every due binding of
// s_BindingGroup to its resolved target; field-registry bindings get a setter of their own from
// ReflectedFieldSetter.
#include "fx/animation/FastAnimationBinding.h"

namespace FastAnimation {

class EffectAnimCurveUtility {
public:
    static void MaterialSetter();
    static void SceneObjectSetter();
    static void ComponentSetter();
    static void TransfromSetter();
    static void ParticleSystemSetter();

    // The error line of a binding whose path or kind the setter does not support.
    static void LogUnsupported(const FastAnimationBinding& binding);
};

} // namespace FastAnimation
