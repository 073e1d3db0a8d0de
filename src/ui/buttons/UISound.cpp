#include "ui/buttons/UISound.h"

#include "core/script/LuaScriptManager.h"
#include "script/LuaCall.h"

namespace Zor {

namespace {

constexpr const char* kPlaySoundFunc = "UI_PlayUISound";

bool HasGlobalFunction(const char* name) {
    script::LuaState* state = LuaScriptManager::Instance().luaState();
    if (!state || !state->L()) {
        return false;
    }
    lua_State* L = state->L();
    lua_getglobal(L, name);
    const bool found = lua_isfunction(L, -1);
    lua_pop(L, 1);
    return found;
}

} // namespace

script::LuaFunctionPtr UISound::_luaPlaySoundFunc;

void UISound::OnPointerClick(engine::PointerEventData&) {
    Play(clickSoundId);
}

void UISound::OnPointerDown(engine::PointerEventData&) {
    Play(pointerDownSoundId);
}

void UISound::OnPointerUp(engine::PointerEventData&) {
    Play(pointerUpSoundId);
}

void UISound::Play(int id) {
    if (id < 1) {
        return;
    }
    if (_luaPlaySoundFunc && !_luaPlaySoundFunc->IsAlive()) {
        _luaPlaySoundFunc.reset();
    }
    if (!_luaPlaySoundFunc) {
        // Without the function there is no call and no message, so look before asking for it.
        if (!HasGlobalFunction(kPlaySoundFunc)) {
            return;
        }
        _luaPlaySoundFunc = LuaScriptManager::Instance().GetLuaFunc(kPlaySoundFunc);
        if (!_luaPlaySoundFunc) {
            return;
        }
    }
    script::LuaCall call(*_luaPlaySoundFunc);
    call.Push(id);
    call.PCall();
}

void UISound::DeclareFields(engine::SerializedFields::Declarer<UISound>& f) {
    f.Field("clickSoundId", &UISound::clickSoundId)
        .Field("pointerDownSoundId", &UISound::pointerDownSoundId)
        .Field("pointerUpSoundId", &UISound::pointerUpSoundId);
}

} // namespace Zor
