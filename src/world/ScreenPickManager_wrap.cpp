// Zor.ScreenPickManager for the scripts, with its three nested callback constructors. Scripts hold
// ray-cast hits as tables: Compare(x, y) reads the `distance` of each (a number stands for itself).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/ScreenPickManager.h"

namespace Zor {
namespace {

// A ray-cast hit as a script passes it: only its distance takes part in the order.
struct HitDistance {
    float distance = 0;
};

} // namespace
} // namespace Zor

template <> struct script::Stack<Zor::HitDistance> {
    static bool Test(lua_State* L, int idx) {
        if (lua_type(L, idx) == LUA_TNUMBER) {
            return true;
        }
        if (!lua_istable(L, idx)) {
            return false;
        }
        lua_getfield(L, idx, "distance");
        const bool number = lua_type(L, -1) == LUA_TNUMBER;
        lua_pop(L, 1);
        return number;
    }
    static Zor::HitDistance Read(lua_State* L, int idx) {
        if (!Test(L, idx)) {
            ThrowArgError(L, idx, "ray-cast hit (a table with a distance)");
        }
        if (lua_type(L, idx) == LUA_TNUMBER) {
            return {static_cast<float>(lua_tonumber(L, idx))};
        }
        lua_getfield(L, idx, "distance");
        const float distance = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        return {distance};
    }
};

namespace Zor {
namespace {

using SPM = ScreenPickManager;

int Compare(SPM&, HitDistance x, HitDistance y) {
    engine::RaycastHit a, b;
    a.distance = x.distance;
    b.distance = y.distance;
    return SPM::Compare(a, b);
}

} // namespace

void Zor_ScreenPickManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<SPM, engine::Behaviour>(r, "ScreenPickManager")
        .Method<&Compare>("Compare")
        .Eq()
        .ToString()
        .Var<&SPM::onClickScreenCallback>("onClickScreenCallback")
        .Var<&SPM::onClickScreenBeginCallback>("onClickScreenBeginCallback")
        .Var<&SPM::onClickScreenEndCallback>("onClickScreenEndCallback")
        .CallbackConstructor<Callbacks::ScreenPickManager_OnClickScreenEndCallback_Tag>(
            "OnClickScreenEndCallback")
        .CallbackConstructor<Callbacks::ScreenPickManager_OnClickScreenBeginCallback_Tag>(
            "OnClickScreenBeginCallback")
        .CallbackConstructor<Callbacks::ScreenPickManager_OnClickScreenCallback_Tag>("OnClickScreenCallback");
}

} // namespace Zor
