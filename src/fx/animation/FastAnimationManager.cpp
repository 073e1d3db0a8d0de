#include "fx/animation/FastAnimationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "fx/animation/EffectAnimCurveUtility.h"
#include "fx/animation/ReflectedFieldSetter.h"

#include <cmath>

namespace FastAnimation {

namespace {

constexpr std::size_t kPoolCapacity = 32;

template <typename Map> std::unique_ptr<Map> TakeMap(std::vector<std::unique_ptr<Map>>& pool) {
    if (pool.capacity() < kPoolCapacity) {
        pool.reserve(kPoolCapacity);
    }
    if (pool.empty()) {
        return std::make_unique<Map>();
    }
    std::unique_ptr<Map> map = std::move(pool.back());
    pool.pop_back();
    return map;
}

template <typename Map> void GiveBack(std::vector<std::unique_ptr<Map>>& pool, std::unique_ptr<Map> map) {
    if (map) {
        map->clear();
        pool.push_back(std::move(map));
    }
}

std::unique_ptr<engine::MaterialPropertyBlock> TakeBlock() {
    auto& pool = FastAnimationManager::propertyBlockPool;
    if (pool.empty()) {
        return std::make_unique<engine::MaterialPropertyBlock>();
    }
    auto block = std::move(pool.back());
    pool.pop_back();
    return block;
}

// The current-item state, kept across an evaluation that a setter sets off (a setter that
// activates an object whose animation is then enabled and evaluated at once).
struct CurrentItem {
    float animTime = FastAnimationManager::s_AnimTime;
    float bindingTime = FastAnimationManager::s_BindingTime;
    FastAnimation* animation = FastAnimationManager::s_AnimTarget;
    engine::Object* target = FastAnimationManager::s_targetObject;
    FastAnimationBindingGroup* group = FastAnimationManager::s_BindingGroup;
    FastAnimationBinding* binding = FastAnimationManager::s_Binding;
    ~CurrentItem() {
        FastAnimationManager::s_AnimTime = animTime;
        FastAnimationManager::s_BindingTime = bindingTime;
        FastAnimationManager::s_AnimTarget = animation;
        FastAnimationManager::s_targetObject = target;
        FastAnimationManager::s_BindingGroup = group;
        FastAnimationManager::s_Binding = binding;
    }
};

std::string AnimationName(const FastAnimation& animation) {
    return animation.gameObject() ? animation.gameObject()->name() : animation.name();
}

} // namespace

FastAnimationManager* FastAnimationManager::Instance() {
    if (_applicationIsQuitting) {
        return nullptr;
    }
    if (!m_Instance) {
        engine::GameObject* go = engine::GameObject::Create("__FastAnimationManager");
        engine::Object::DontDestroyOnLoad(go);
        m_Instance = go->AddComponent<FastAnimationManager>();
    }
    return m_Instance.get();
}

FastAnimationManager* FastAnimationManager::Existing() {
    return _applicationIsQuitting ? nullptr : m_Instance.get();
}

void FastAnimationManager::InitState(FastAnimation* animation) {
    animation->transToBlock = TakeMap(transToBlockPool);
    animation->transToGroups = TakeMap(transToGroupsPool);
    for (FastAnimationTransformGroup& tg : animation->transformGroups) {
        engine::Transform* trans = tg.transform.get();
        if (!trans) {
            engine::Log::Write(engine::LogType::Log,
                               "transGroup.transform = null! Name = " + AnimationName(*animation));
            tg.missing = true;
            continue;
        }
        (*animation->transToGroups)[trans->GetInstanceID()] = &tg;
        for (FastAnimationTargetGroup& target : tg.targetGroups) {
            for (FastAnimationBindingGroup& group : target.bindingGroups) {
                ResolveBindingGroup(*animation, tg, target, group);
            }
        }
    }
}

void FastAnimationManager::ResolveBindingGroup(FastAnimation& animation,
                                               FastAnimationTransformGroup& transformGroup,
                                               FastAnimationTargetGroup& targetGroup,
                                               FastAnimationBindingGroup& group) {
    engine::Object* target = targetGroup.targetObject.get();
    switch (group.setterType) {
    case PropertySetterType::Material: {
        group.setter = &EffectAnimCurveUtility::MaterialSetter;
        group.renderer = engine::Cast<engine::Renderer>(target);
        group.propertyBlock = TakeBlock();
        if (group.renderer) {
            group.renderer->GetPropertyBlock(*group.propertyBlock);
        }
        for (FastAnimationBinding& b : group.bindings) {
            // The shader property is the path's second segment; a shorter path has none.
            b.propertyID =
                b.propertyPaths.size() >= 2 ? engine::Shader::PropertyToID(b.propertyPaths[1]) : -1;
        }
        const int id = transformGroup.transform->GetInstanceID();
        if (!animation.transToBlock->contains(id)) {
            (*animation.transToBlock)[id] = group.propertyBlock.get();
        }
        break;
    }
    case PropertySetterType::SceneObject:
        group.sceneObject = engine::Cast<engine::GameObject>(target);
        group.setter = &EffectAnimCurveUtility::SceneObjectSetter;
        break;
    case PropertySetterType::Component:
        if (auto* renderer = engine::Cast<engine::Renderer>(target)) {
            group.renderer = renderer;
        } else {
            group.component = engine::Cast<engine::Behaviour>(target);
        }
        group.setter = &EffectAnimCurveUtility::ComponentSetter;
        break;
    case PropertySetterType::Transform:
        group.transform = engine::Cast<engine::Transform>(target);
        group.setter = &EffectAnimCurveUtility::TransfromSetter;
        break;
    case PropertySetterType::ParticleSystem:
        group.particleSystem = engine::Cast<engine::ParticleSystem>(target);
        group.setter = &EffectAnimCurveUtility::ParticleSystemSetter;
        break;
    case PropertySetterType::Default:
        if (!target) {
            break;
        }
        for (FastAnimationBinding& b : group.bindings) {
            auto key = std::make_pair(&target->Type(), b.bindingKey);
            auto it = ReflectedFieldInfos.find(key);
            if (it == ReflectedFieldInfos.end()) {
                it = ReflectedFieldInfos
                         .emplace(std::move(key),
                                  ReflectedFieldSetter::Build(target->Type(), b, AnimationName(animation)))
                         .first;
            }
            b.setter = it->second;
        }
        break;
    }
}

void FastAnimationManager::UninitState(FastAnimation* animation) {
    if (FastAnimationManager* manager = Existing()) {
        manager->RemoveFromUpdateList(animation);
    }
    GiveBack(transToBlockPool, std::move(animation->transToBlock));
    GiveBack(transToGroupsPool, std::move(animation->transToGroups));
    for (FastAnimationTransformGroup& tg : animation->transformGroups) {
        for (FastAnimationTargetGroup& target : tg.targetGroups) {
            for (FastAnimationBindingGroup& group : target.bindingGroups) {
                if (group.propertyBlock) {
                    group.propertyBlock->Clear();
                    propertyBlockPool.push_back(std::move(group.propertyBlock));
                }
            }
        }
    }
}

void FastAnimationManager::AddToUpdateList(FastAnimation* animation) {
    if (updatingAnimations_.Contains(animation)) {
        return;
    }
    updatingAnimations_.PushBack(animation);
    if (CheckActiveState) {
        CheckVisible(*animation);
    }
    animation->animTime = 0.0f;
    Evaluate(*animation, 0.0f);
    if (animation->shared) {
        Evaluate(*animation, engine::Time::time());
    }
    animation->animTime += engine::Time::deltaTime();
}

void FastAnimationManager::RemoveFromUpdateList(FastAnimation* animation) {
    updatingAnimations_.Remove(animation);
}

void FastAnimationManager::LateUpdate() {
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    updatingAnimations_.ForEach([&](FastAnimation& animation) {
        Evaluate(animation, animation.shared ? now : animation.animTime);
        animation.animTime += dt;
    });
}

void FastAnimationManager::OnDestroy() {
    updatingAnimations_.Clear();
    _applicationIsQuitting = true;
    if (m_Instance.get() == this) {
        m_Instance.reset();
    }
}

void FastAnimationManager::Evaluate(FastAnimation& animation, float t) {
    CurrentItem saved;
    s_AnimTarget = &animation;
    s_AnimTime = t;
    for (FastAnimationTransformGroup& tg : animation.transformGroups) {
        if (tg.missing || (CheckActiveState && !tg.needUpdate)) {
            continue;
        }
        for (FastAnimationTargetGroup& target : tg.targetGroups) {
            if (t > 0.0f && target.outTime) {
                continue;
            }
            s_targetObject = target.targetObject.get();
            bool finished = true;
            for (FastAnimationBindingGroup& group : target.bindingGroups) {
                if (!(t > 0.0f && group.outTime)) {
                    group.outTime = true;
                    s_BindingGroup = &group;
                    if (group.setterType != PropertySetterType::Default) {
                        if (group.setter) {
                            group.setter();
                        }
                    } else {
                        for (FastAnimationBinding& b : group.bindings) {
                            if (b.setter) {
                                s_Binding = &b;
                                b.setter();
                            }
                        }
                    }
                }
                finished = finished && group.outTime;
            }
            target.outTime = finished;
        }
    }
}

bool FastAnimationManager::NeedUpdateBinding(FastAnimationBinding& binding) {
    FastAnimationBindingGroup& group = *s_BindingGroup;
    float t = s_AnimTime;
    if (binding.cycleOffset < 0.0f) {
        s_BindingTime = t;
        if (t == 0.0f) {
            binding.outTime = false;
        } else if (binding.outTime) {
            return false;
        } else {
            binding.outTime = binding.validLength < t; // the first frame past the end is still applied
        }
        group.outTime = group.outTime && binding.outTime;
        return true;
    }
    group.outTime = false;
    if (t > binding.animLength) {
        const float loop = binding.animLength - binding.cycleOffset;
        // A loop without length holds its last time.
        t = loop > 0.0f ? binding.cycleOffset + std::fmod(t - binding.cycleOffset, loop) : binding.animLength;
    }
    s_BindingTime = t;
    return t <= binding.validLength;
}

bool FastAnimationManager::EvaluateCurve(int index, float& out) {
    const auto& pool = s_AnimTarget->curvePool;
    if (index < 0 || index >= static_cast<int>(pool.size())) {
        return false;
    }
    out = pool[static_cast<std::size_t>(index)].Evaluate(s_BindingTime);
    return true;
}

void FastAnimationManager::UpdateBindingValue(FastAnimationBinding& binding) {
    // At the time-0 pass the components are those with a curve index, later those in the mask.
    const bool start = s_AnimTime == 0.0f;
    auto component = [&](int i, float& slot) {
        const int index = i < static_cast<int>(binding.curveIndexes.size())
                              ? binding.curveIndexes[static_cast<std::size_t>(i)]
                              : -1;
        if (start ? index != -1 : (binding.curvesMask & (1 << i)) != 0) {
            EvaluateCurve(index, slot);
        }
    };
    switch (binding.propertyType) {
    case SerializedPropertyType::Boolean:
    case SerializedPropertyType::Float:
        if (!binding.curveIndexes.empty()) {
            EvaluateCurve(binding.curveIndexes.front(), binding.single);
        }
        break;
    case SerializedPropertyType::Vector3:
        component(0, binding.vector3.x);
        component(1, binding.vector3.y);
        component(2, binding.vector3.z);
        break;
    case SerializedPropertyType::Color:
        component(0, binding.color.r);
        component(1, binding.color.g);
        component(2, binding.color.b);
        component(3, binding.color.a);
        break;
    case SerializedPropertyType::Vector4:
        component(0, binding.vector4.x);
        component(1, binding.vector4.y);
        component(2, binding.vector4.z);
        component(3, binding.vector4.w);
        break;
    case SerializedPropertyType::Quaternion:
        component(0, binding.quaternion.x);
        component(1, binding.quaternion.y);
        component(2, binding.quaternion.z);
        component(3, binding.quaternion.w);
        break;
    default:
        break;
    }
}

void FastAnimationManager::CheckVisible(FastAnimation& animation) {
    static int pass = 0;
    ++pass;
    for (FastAnimationTransformGroup& group : animation.transformGroups) {
        Visible(animation, group, pass);
    }
}

// A group's visibility, after that of the group above it (so array order does not matter): from
// its transform up to the animation's own transform or the root, every object on the way active,
// and the group of a transform on the way visible.
bool FastAnimationManager::Visible(FastAnimation& animation, FastAnimationTransformGroup& group, int pass) {
    if (group.visibilityPass == pass) {
        return group.needUpdate;
    }
    group.visibilityPass = pass;
    engine::Transform* trans = group.missing ? nullptr : group.transform.get();
    bool visible = group.alwaysUpdate || trans != nullptr;
    const engine::Transform* own = animation.transform();
    while (visible && trans && trans != own) {
        engine::Transform* parent = trans->parent();
        if (!parent) {
            break;
        }
        if (auto it = animation.transToGroups->find(parent->GetInstanceID());
            it != animation.transToGroups->end()) {
            visible = Visible(animation, *it->second, pass);
            break;
        }
        visible = visible && parent->gameObject()->activeSelf();
        trans = parent;
    }
    group.needUpdate = visible;
    return visible;
}

void FastAnimationManager::ResetState() {
    m_Instance.reset();
    _applicationIsQuitting = false;
    CheckActiveState = true;
    transToBlockPool.clear();
    transToGroupsPool.clear();
    propertyBlockPool.clear();
    SharedobjectStack.clear();
    SharedobjectTop = 0;
    ReflectedFieldInfos.clear();
    s_AnimTime = 0.0f;
    s_BindingTime = 0.0f;
    s_AnimTarget = nullptr;
    s_targetObject = nullptr;
    s_BindingGroup = nullptr;
    s_Binding = nullptr;
}

} // namespace FastAnimation
