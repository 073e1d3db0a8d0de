#include "bindings/Wrap.h"
#include "bindings/engine/EngineWraps.h"
#include "engine/core/Transform.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
void SetParent(Transform& t, Transform* parent) {
    t.SetParent(parent);
}
Transform* Find(Transform& t, const std::string& path) {
    return t.Find(path);
}
void Translate(Transform& t, const Vector3& delta) {
    t.Translate(delta);
}
void Rotate(Transform& t, const Vector3& eulers) {
    t.Rotate(eulers);
}
void LookAt(Transform& t, const Vector3& target) {
    t.LookAt(target);
}
bool IsChildOf(Transform& t, Transform* ancestor) {
    return t.IsChildOf(ancestor);
}
} // namespace

void Engine_TransformWrap::Register(script::Registrar& r) {
    Class<Transform, Component>(r, "Transform")
        .Overloads<&SetParent, &Transform::SetParent>("SetParent")
        .Method<&Transform::GetChild>("GetChild")
        .Method<&Find>("Find")
        .Method<&Translate>("Translate")
        .Method<&Rotate>("Rotate")
        .Method<&LookAt>("LookAt")
        .Method<&Transform::GetSiblingIndex>("GetSiblingIndex")
        .Method<&Transform::SetSiblingIndex>("SetSiblingIndex")
        .Method<&Transform::SetAsFirstSibling>("SetAsFirstSibling")
        .Method<&Transform::SetAsLastSibling>("SetAsLastSibling")
        .Method<&IsChildOf>("IsChildOf")
        .Method<&Transform::DetachChildren>("DetachChildren")
        .Eq()
        .ToString()
        .Property<&Transform::position, &Transform::SetPosition>("position")
        .Property<&Transform::localPosition, &Transform::SetLocalPosition>("localPosition")
        .Property<&Transform::rotation, &Transform::SetRotation>("rotation")
        .Property<&Transform::localRotation, &Transform::SetLocalRotation>("localRotation")
        .Property<&Transform::eulerAngles, &Transform::SetEulerAngles>("eulerAngles")
        .Property<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles")
        .Property<&Transform::localScale, &Transform::SetLocalScale>("localScale")
        .ReadOnly<&Transform::lossyScale>("lossyScale")
        .ReadOnly<&Transform::forward>("forward")
        .ReadOnly<&Transform::right>("right")
        .ReadOnly<&Transform::up>("up")
        .ReadOnly<&Transform::parent>("parent")
        .ReadOnly<&Transform::childCount>("childCount");
}

} // namespace Zor
