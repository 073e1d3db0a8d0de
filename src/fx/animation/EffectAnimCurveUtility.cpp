#include "fx/animation/EffectAnimCurveUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "fx/animation/FastAnimationManager.h"

#include <string_view>

namespace FastAnimation {

namespace {

using M = FastAnimationManager;
using Kind = SerializedPropertyType;

bool StartPass() {
    return M::s_AnimTime == 0.0f;
}

bool PathIs(const FastAnimationBinding& b, std::size_t i, std::string_view segment) {
    return b.propertyPaths.size() > i && b.propertyPaths[i] == segment;
}

bool IsScalar(const FastAnimationBinding& b) {
    return b.propertyType == Kind::Float || b.propertyType == Kind::Boolean;
}

// The value a colour or vector binding starts from: the renderer's override of the property when
// it has one, else the value of the first of its materials that has the property, else zero.
// (Channels without curves then keep the material's value instead of being driven to zero.)
template <typename V, typename Read>
V StartValue(const engine::MaterialPropertyBlock& block, const engine::Renderer& renderer, int id,
             Read read) {
    if (block.HasProperty(id)) {
        return read(block);
    }
    for (const engine::Material* m : renderer.sharedMaterials()) {
        if (m && m->HasProperty(id)) {
            return read(*m);
        }
    }
    return V{};
}

void SetVector3(engine::Transform& t, std::string_view path, const engine::Vector3& v) {
    if (path == "m_LocalPosition") {
        t.SetLocalPosition(v);
    } else if (path == "m_LocalScale") {
        t.SetLocalScale(v);
    } else {
        t.SetLocalEulerAngles(v);
    }
}

engine::Vector3 GetVector3(const engine::Transform& t, std::string_view path) {
    if (path == "m_LocalPosition") {
        return t.localPosition();
    }
    if (path == "m_LocalScale") {
        return t.localScale();
    }
    return t.localEulerAngles();
}

// A particle curve's multiplier from a Float binding; a last segment other than "scalar" changes
// nothing (the module is still written back by the caller).
void ApplyScalar(FastAnimationBinding& b, engine::ParticleSystem::MinMaxCurve& curve) {
    M::UpdateBindingValue(b);
    if (PathIs(b, 2, "scalar")) {
        curve.scalar = b.single;
    }
}

} // namespace

void EffectAnimCurveUtility::LogUnsupported(const FastAnimationBinding& binding) {
    const FastAnimation* animation = M::s_AnimTarget;
    const std::string name =
        animation && animation->gameObject() ? animation->gameObject()->name() : std::string();
    engine::Log::Error("EffectAnimCurveUtility>> 不支持的属性类型！Name = {0} BindingKey = {1}", name,
                       binding.bindingKey);
}

void EffectAnimCurveUtility::MaterialSetter() {
    FastAnimationBindingGroup& group = *M::s_BindingGroup;
    engine::Renderer* renderer = group.renderer.get();
    engine::MaterialPropertyBlock* block = group.propertyBlock.get();
    if (!renderer || !block) {
        return;
    }
    for (FastAnimationBinding& b : group.bindings) {
        if (!M::NeedUpdateBinding(b)) {
            continue;
        }
        if (b.propertyID < 0) {
            LogUnsupported(b);
            continue;
        }
        switch (b.propertyType) {
        case Kind::Float:
            M::UpdateBindingValue(b);
            block->SetFloat(b.propertyID, b.single);
            break;
        case Kind::Color:
            if (StartPass()) {
                b.color = StartValue<engine::Color>(*block, *renderer, b.propertyID, [&](const auto& from) {
                    return from.GetColor(b.propertyID);
                });
            }
            M::UpdateBindingValue(b);
            block->SetColor(b.propertyID, b.color);
            break;
        case Kind::Vector4:
            if (StartPass()) {
                b.vector4 =
                    StartValue<engine::Vector4>(*block, *renderer, b.propertyID, [&](const auto& from) {
                        return from.GetVector(b.propertyID);
                    });
            }
            M::UpdateBindingValue(b);
            block->SetVector(b.propertyID, b.vector4);
            break;
        default:
            LogUnsupported(b);
            break;
        }
    }
    renderer->SetPropertyBlock(*block);
}

void EffectAnimCurveUtility::SceneObjectSetter() {
    FastAnimationBindingGroup& group = *M::s_BindingGroup;
    engine::GameObject* go = group.sceneObject.get();
    if (!go) {
        return;
    }
    for (FastAnimationBinding& b : group.bindings) {
        if (!M::NeedUpdateBinding(b)) {
            continue;
        }
        if (!PathIs(b, 0, "m_IsActive") || !IsScalar(b)) {
            LogUnsupported(b);
            continue;
        }
        M::UpdateBindingValue(b);
        go->SetActive(b.single > 0.0f);
    }
}

void EffectAnimCurveUtility::ComponentSetter() {
    FastAnimationBindingGroup& group = *M::s_BindingGroup;
    engine::Renderer* renderer = group.renderer.get();
    engine::Behaviour* component = group.component.get();
    if (!renderer && !component) {
        return;
    }
    for (FastAnimationBinding& b : group.bindings) {
        if (!M::NeedUpdateBinding(b)) {
            continue;
        }
        if (!PathIs(b, 0, "m_Enabled") || !IsScalar(b)) {
            LogUnsupported(b);
            continue;
        }
        M::UpdateBindingValue(b);
        const bool enabled = b.single == 1.0f;
        if (renderer) {
            renderer->SetEnabled(enabled);
        } else {
            component->SetEnabled(enabled);
        }
    }
}

void EffectAnimCurveUtility::TransfromSetter() {
    FastAnimationBindingGroup& group = *M::s_BindingGroup;
    engine::Transform* t = group.transform.get();
    if (!t) {
        return;
    }
    for (FastAnimationBinding& b : group.bindings) {
        if (!M::NeedUpdateBinding(b)) {
            continue;
        }
        const std::string_view path = b.propertyPaths.empty() ? std::string_view() : b.propertyPaths.front();
        const bool vector3 = path == "m_LocalPosition" || path == "m_LocalScale" ||
                             path == "m_LocalEulerAngles" || path == "m_LocalEulerAnglesHint";
        if (vector3 && b.propertyType == Kind::Vector3) {
            if (StartPass()) {
                b.vector3 = GetVector3(*t, path);
            }
            M::UpdateBindingValue(b);
            SetVector3(*t, path, b.vector3);
        } else if (path == "m_LocalRotation" && b.propertyType == Kind::Quaternion) {
            if (StartPass()) {
                b.quaternion = t->localRotation();
            }
            M::UpdateBindingValue(b);
            t->SetLocalRotation(b.quaternion);
        } else {
            LogUnsupported(b);
        }
    }
}

void EffectAnimCurveUtility::ParticleSystemSetter() {
    FastAnimationBindingGroup& group = *M::s_BindingGroup;
    engine::ParticleSystem* ps = group.particleSystem.get();
    if (!ps) {
        return;
    }
    for (FastAnimationBinding& b : group.bindings) {
        if (!M::NeedUpdateBinding(b)) {
            continue;
        }
        if (b.propertyPaths.size() < 3) {
            LogUnsupported(b);
            continue;
        }
        if (PathIs(b, 0, "InitialModule") && PathIs(b, 1, "startColor") && b.propertyType == Kind::Color) {
            engine::ParticleSystem::MainModule main = ps->main();
            engine::ParticleSystem::MinMaxGradient& startColor = main.startColor;
            const bool min = PathIs(b, 2, "minColor");
            if (min || PathIs(b, 2, "maxColor")) {
                engine::Color& c = min ? startColor.minColor : startColor.maxColor;
                if (StartPass()) {
                    b.color = c;
                }
                M::UpdateBindingValue(b);
                c = b.color;
            }
            ps->SetMain(main);
        } else if (PathIs(b, 0, "InitialModule") &&
                   (PathIs(b, 1, "startSize") || PathIs(b, 1, "startRotation")) && IsScalar(b)) {
            engine::ParticleSystem::MainModule main = ps->main();
            ApplyScalar(b, PathIs(b, 1, "startSize") ? main.startSize : main.startRotation);
            ps->SetMain(main);
        } else if (PathIs(b, 0, "EmissionModule") &&
                   (PathIs(b, 1, "rateOverTime") || PathIs(b, 1, "rateOverDistance")) && IsScalar(b)) {
            engine::ParticleSystem::EmissionModule emission = ps->emission();
            ApplyScalar(b, PathIs(b, 1, "rateOverTime") ? emission.rateOverTime : emission.rateOverDistance);
            ps->SetEmission(emission);
        } else {
            LogUnsupported(b);
        }
    }
}

} // namespace FastAnimation
