#include "script/LuaHandle.h"

#include "script/LuaState.h"

namespace script {

LuaHandle::~LuaHandle() {
    Free();
}

void LuaHandle::Release() {
    if (holds_ > 0 && --holds_ == 0) {
        Free();
    }
}

void LuaHandle::Free() {
    if (ref_ > 0) {
        int ref = ref_;
        ref_ = LUA_NOREF;
        holds_ = 0;
        if (LuaState* state = link_->state) {
            state->FreeReference(ref);
        }
    }
}

void LuaHandle::Push(lua_State* L) const {
    if (IsAlive()) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    } else {
        lua_pushnil(L);
    }
}

} // namespace script
