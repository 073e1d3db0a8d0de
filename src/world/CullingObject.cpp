#include "world/CullingObject.h"

#include "script/LuaCall.h"

namespace Zor {

script::LuaFunctionPtr CullingObject::onVisibleCallback;
script::LuaFunctionPtr CullingObject::onInvisibleCallback;

namespace {
void CallWithKey(const script::LuaFunctionPtr& fn, int key) {
    if (!script::IsNone(fn)) {
        script::Invoke(*fn, key);
    }
}
} // namespace

CullingObject::CullingObject(const engine::Vector3& pos, float radius, int key)
    : _position(pos), _radius(radius), _key(key) {}

CullingObject::~CullingObject() {
    _registration.Release(*this);
}

void CullingObject::OnVisible(const engine::CullingGroupEvent&) {
    CallWithKey(onVisibleCallback, _key);
}

void CullingObject::OnInvisible(const engine::CullingGroupEvent&) {
    CallWithKey(onInvisibleCallback, _key);
}

void CullingObject::OnDistanceChanged(const engine::CullingGroupEvent&) {}

void CullingObject::StartCulling() {
    _registration.Start(*this);
}

void CullingObject::StopCulling() {
    _registration.Stop(*this);
}

} // namespace Zor
