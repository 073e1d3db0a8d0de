// Zor.CullingObject for the scripts: New(position, radius, key) and the two shared script
// functions, called with the object's key.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/CullingObject.h"

namespace Zor {

namespace {

using CO = CullingObject;

void OnVisible(CO& self, const script::LuaValue&) {
    self.OnVisible({});
}
void OnInvisible(CO& self, const script::LuaValue&) {
    self.OnInvisible({});
}
void OnDistanceChanged(CO& self, const script::LuaValue&) {
    self.OnDistanceChanged({});
}

} // namespace

void Zor_CullingObjectWrap::Register(script::Registrar& r) {
    Wrap::Class<CO>(r, "CullingObject")
        .Method<&CO::GetCullingIndex>("GetCullingIndex")
        .Method<&CO::SetCullingIndex>("SetCullingIndex")
        .Method<&CO::GetPosition>("GetPosition")
        .Method<&CO::GetRadius>("GetRadius")
        .Method<&OnVisible>("OnVisible")
        .Method<&OnInvisible>("OnInvisible")
        .Method<&OnDistanceChanged>("OnDistanceChanged")
        .Method<&CO::StartCulling>("StartCulling")
        .Method<&CO::StopCulling>("StopCulling")
        .New<Wrap::Ctor<engine::Vector3, float, int>>()
        .ToString()
        .Var<&CO::onVisibleCallback>("onVisibleCallback")
        .Var<&CO::onInvisibleCallback>("onInvisibleCallback");
}

} // namespace Zor
