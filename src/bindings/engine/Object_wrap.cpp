#include "bindings/Wrap.h"
#include "bindings/engine/EngineWraps.h"
#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
void Destroy(Object* o) {
    Object::Destroy(o);
}
void DestroyAfter(Object* o, float delay) {
    Object::Destroy(o, delay);
}
void SetName(Object& o, const std::string& name) {
    o.SetName(name);
}
GameObject* CreateUnnamed() {
    return GameObject::Create();
}
GameObject* Create(const std::string& name) {
    return GameObject::Create(name);
}
GameObject* Find(const std::string& name) {
    return GameObject::Find(name);
}
bool CompareTag(GameObject& go, const std::string& tag) {
    return go.CompareTag(tag);
}
void SetTag(GameObject& go, const std::string& tag) {
    go.SetTag(tag);
}
// The component of that type name (short or full) on the object, or nil.
Component* GetComponentByName(GameObject& go, const std::string& typeName) {
    return go.GetComponent(typeName);
}
// A new component of a registered type name (short or full) on the object; an unknown name is
// the caller's script error.
Component* AddComponentByName(GameObject& go, const std::string& typeName) {
    std::unique_ptr<Component> component = TypeRegistry::Create(typeName);
    if (!component) {
        throw std::invalid_argument(
            Format("GameObject.AddComponent: no component type named '{0}'", typeName));
    }
    return go.AddComponent(std::move(component));
}
Component* SiblingByName(Component& c, const std::string& typeName) {
    return c.gameObject() ? c.gameObject()->GetComponent(typeName) : nullptr;
}
} // namespace

void Engine_ObjectWrap::Register(script::Registrar& r) {
    Class<Object>(r, "Object")
        .Method<&Object::GetInstanceID>("GetInstanceID")
        .Overloads<&Destroy, &DestroyAfter>("Destroy")
        .Method<&Object::DestroyImmediate>("DestroyImmediate")
        .Method<&Object::DontDestroyOnLoad>("DontDestroyOnLoad")
        .Eq()
        .ToString()
        .Property<&Object::name, &SetName>("name");
}

void Engine_GameObjectWrap::Register(script::Registrar& r) {
    Class<GameObject, Object>(r, "GameObject")
        .Overloads<&CreateUnnamed, &Create>("Create")
        .Method<&Find>("Find")
        .Method<&GameObject::SetActive>("SetActive")
        .Method<&CompareTag>("CompareTag")
        .Method<&GetComponentByName>("GetComponent")
        .Method<&AddComponentByName>("AddComponent")
        .Eq()
        .ToString()
        .ReadOnly<&GameObject::transform>("transform")
        .ReadOnly<&GameObject::activeSelf>("activeSelf")
        .ReadOnly<&GameObject::activeInHierarchy>("activeInHierarchy")
        .Property<&GameObject::layer, &GameObject::SetLayer>("layer")
        .Property<&GameObject::tag, &SetTag>("tag");
}

void Engine_ComponentWrap::Register(script::Registrar& r) {
    Class<Component, Object>(r, "Component")
        .Method<&SiblingByName>("GetComponent")
        .Eq()
        .ToString()
        .ReadOnly<&Component::gameObject>("gameObject")
        .ReadOnly<&Component::transform>("transform");
}

void Engine_BehaviourWrap::Register(script::Registrar& r) {
    Class<Behaviour, Component>(r, "Behaviour")
        .Eq()
        .ToString()
        .Property<&Behaviour::enabled, &Behaviour::SetEnabled>("enabled")
        .ReadOnly<&Behaviour::isActiveAndEnabled>("isActiveAndEnabled");
}

} // namespace Zor
