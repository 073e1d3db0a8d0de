#pragma once
// The bindings of one target that one setter applies, with the target resolved in typed form.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "fx/animation/FastAnimationBinding.h"
#include "fx/animation/FastAnimationCallbacks.h"
#include "fx/animation/PropertySetterType.h"

#include <memory>
#include <vector>

namespace FastAnimation {

struct FastAnimationBindingGroup {
    PropertySetterType setterType = PropertySetterType::Default;
    std::vector<FastAnimationBinding> bindings;
    bool outTime = false; // every binding of the group has finished

    // Resolved when the animation starts.
    NewDOSetter setter;
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Behaviour> component;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::GameObject> sceneObject;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::unique_ptr<engine::MaterialPropertyBlock> propertyBlock; // from the manager's pool

    static void DeclareFields(engine::SerializedFields::Declarer<FastAnimationBindingGroup>& f);
};

} // namespace FastAnimation
