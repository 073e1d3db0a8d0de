// Zor.CullingBehaviour for the scripts. OnVisible, OnInvisible and OnDistanceChanged take the
// culling event as their argument and ignore it (the component's reactions do not read it), so
// scripts may pass anything.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/CullingBehaviour.h"

namespace Zor {

namespace {

using CB = CullingBehaviour;

void OnVisible(CB& self, const script::LuaValue&) {
    self.OnVisible({});
}
void OnInvisible(CB& self, const script::LuaValue&) {
    self.OnInvisible({});
}
void OnDistanceChanged(CB& self, const script::LuaValue&) {
    self.OnDistanceChanged({});
}
float GetRadius(CB& self) {
    return self._radius;
}
void SetRadius(CB& self, float radius) {
    self._radius = radius;
}
bool GetDynamic(CB& self) {
    return self._dynamic;
}
void SetDynamic(CB& self, bool dynamic) {
    self._dynamic = dynamic;
}

} // namespace

void Zor_CullingBehaviourWrap::Register(script::Registrar& r) {
    Wrap::Class<CB, engine::Behaviour>(r, "CullingBehaviour")
        .Method<&CB::GetCullingIndex>("GetCullingIndex")
        .Method<&CB::SetCullingIndex>("SetCullingIndex")
        .Method<&CB::GetPosition>("GetPosition")
        .Method<&CB::GetRadius>("GetRadius")
        .Method<&OnVisible>("OnVisible")
        .Method<&OnInvisible>("OnInvisible")
        .Method<&OnDistanceChanged>("OnDistanceChanged")
        .Method<&CB::StartCulling>("StartCulling")
        .Method<&CB::StopCulling>("StopCulling")
        .Eq()
        .ToString()
        .Property<&GetRadius, &SetRadius>("radius")
        .Property<&GetDynamic, &SetDynamic>("dynamic")
        .Var<&CB::onVisibleCallback>("onVisibleCallback")
        .Var<&CB::onInvisibleCallback>("onInvisibleCallback")
        .ReadOnly<&CB::GetCullingIndex>("cullingIndex")
        .CallbackConstructor<Callbacks::CullingBehaviour_OnVisibleCallback_Tag>("OnVisibleCallback")
        .CallbackConstructor<Callbacks::CullingBehaviour_OnInvisibleCallback_Tag>("OnInvisibleCallback");
}

} // namespace Zor
