#include "script/LuaCall.h"

#include "script/LuaState.h"

namespace script {

namespace {
lua_State* StateOf(const LuaFunction& fn) {
    LuaState* state = fn.State();
    if (!fn.IsAlive() || !state) {
        throw LuaScriptException("attempt to call a released script function", "");
    }
    return state->L();
}
} // namespace

LuaCall::LuaCall(const LuaFunction& fn) : L_(StateOf(fn)), oldTop_(lua_gettop(L_)) {
    LuaState::From(L_)->PushErrorHandler();
    fn.Push(L_);
}

void LuaCall::PCall() {
    int nargs = lua_gettop(L_) - (oldTop_ + 2);
    if (lua_pcall(L_, nargs, LUA_MULTRET, oldTop_ + 1) != 0) {
        LuaScriptException error = LuaState::MakeScriptException(L_, -1);
        lua_settop(L_, oldTop_);
        throw error;
    }
}

void Call(const LuaFunction& fn) {
    LuaCall call(fn);
    call.PCall();
}

} // namespace script
