#include "script/Objects.h"

#include "script/CallbackBase.h"
#include "script/EngineObjects.h"
#include "script/LuaException.h"
#include "script/LuaState.h"

#include <new>

namespace script {

namespace {

// Pushes the metatable a box of this kind and type gets.
void PushMetatable(lua_State* L, LuaState& state, const HostBox& box) {
    if (box.kind == BoxKind::Callback) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, state.callbackMetaRef());
        return;
    }
    const ClassSlot* slot = state.FindSlot(box.type);
    if (!slot || !slot->Registered()) {
        throw std::logic_error("the type " + state.DisplayName(box.type, "(unnamed)") +
                               " is not registered with the script state");
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot->tableRef);
}

} // namespace

void PushBox(lua_State* L, HostBox box, const void* identity) {
    LuaState& state = *LuaState::From(L);
    if (identity) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, state.objectCacheRef());
        lua_pushlightuserdata(L, const_cast<void*>(identity));
        lua_rawget(L, -2);
        if (HostBox* cached = ToBox(L, -1); cached && cached->type == box.type) {
            lua_remove(L, -2);
            return;
        }
        lua_pop(L, 1);
    }
    PushMetatable(L, state, box); // before the userdata exists, so a failure leaks nothing
    void* memory = lua_newuserdata(L, sizeof(HostBox));
    new (memory) HostBox(std::move(box));
    lua_pushvalue(L, -2);
    lua_setmetatable(L, -2);
    lua_remove(L, -2);
    if (identity) {
        lua_pushlightuserdata(L, const_cast<void*>(identity));
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
        lua_remove(L, -2);
    }
}

void PushEnum(lua_State* L, TypeId type, long long value) {
    LuaState& state = *LuaState::From(L);
    const ClassSlot* slot = state.FindSlot(type);
    if (!slot || slot->kind != SlotKind::Enum || !slot->Registered()) {
        throw std::logic_error("the enum " + state.DisplayName(type, "(unnamed)") +
                               " is not registered with the script state");
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot->enumCacheRef);
    lua_pushnumber(L, static_cast<lua_Number>(value));
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        HostBox box;
        box.kind = BoxKind::Enum;
        box.type = type;
        box.enumValue = value;
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot->tableRef);
        void* memory = lua_newuserdata(L, sizeof(HostBox));
        new (memory) HostBox(std::move(box));
        lua_pushvalue(L, -2);
        lua_setmetatable(L, -2);
        lua_remove(L, -2);
        lua_pushnumber(L, static_cast<lua_Number>(value));
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

void* ReadOwned(lua_State* L, int idx, TypeId wanted) {
    if (lua_isnoneornil(L, idx)) {
        return nullptr;
    }
    LuaState& state = *LuaState::From(L);
    HostBox* box = ToBox(L, idx);
    if (!box || box->kind != BoxKind::Owned) {
        ThrowArgError(L, idx, state.DisplayName(wanted, "host object"));
    }
    void* p = box->ptr;
    for (TypeId t = box->type; t != wanted;) {
        const ClassSlot* slot = state.FindSlot(t);
        if (!slot || !slot->baseId) {
            ThrowArgError(L, idx, state.DisplayName(wanted, "host object"));
        }
        if (slot->upcast) {
            p = slot->upcast(p);
        }
        t = slot->baseId;
    }
    return p;
}

bool TestOwned(lua_State* L, int idx, TypeId wanted) {
    if (lua_isnil(L, idx)) {
        return true;
    }
    HostBox* box = ToBox(L, idx);
    return box && box->kind == BoxKind::Owned && LuaState::From(L)->IsA(box->type, wanted);
}

std::string BoxText(lua_State* L, const HostBox& box) {
    LuaState& state = *LuaState::From(L);
    switch (box.kind) {
    case BoxKind::Engine:
        return EngineObjectText(box);
    case BoxKind::Callback:
        return static_cast<const CallbackBase*>(box.ptr)->Type().displayName;
    case BoxKind::Enum: {
        const ClassSlot* slot = state.FindSlot(box.type);
        if (slot) {
            auto it = slot->enumNames.find(box.enumValue);
            if (it != slot->enumNames.end()) {
                return it->second;
            }
        }
        return std::to_string(box.enumValue);
    }
    case BoxKind::Owned:
        break;
    }
    return state.DisplayName(box.type, "host object");
}

int ToStringMeta(lua_State* L) {
    HostBox* box = ToBox(L, 1);
    if (!box) {
        lua_pushstring(L, luaL_typename(L, 1));
        return 1;
    }
    std::string text = BoxText(L, *box);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

std::string DescribeValue(lua_State* L, int idx) {
    if (HostBox* box = ToBox(L, idx)) {
        if (box->kind == BoxKind::Callback) {
            return static_cast<const CallbackBase*>(box->ptr)->Type().displayName;
        }
        return LuaState::From(L)->DisplayName(box->type, "host object");
    }
    return luaL_typename(L, idx);
}

void ThrowArgError(lua_State* L, int idx, const std::string& expected) {
    std::string message = "bad argument #" + std::to_string(idx);
    lua_Debug ar;
    if (idx > 0 && lua_getstack(L, 0, &ar) && lua_getinfo(L, "n", &ar) && ar.name) {
        message += " to '";
        message += ar.name;
        message += "'";
    }
    message += " (" + expected + " expected, got " + DescribeValue(L, idx) + ")";
    throw LuaArgumentException(message);
}

} // namespace script
