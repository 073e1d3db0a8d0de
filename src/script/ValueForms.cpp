#include "script/ValueForms.h"

#include <string>

namespace script::detail {

namespace {

struct FormInfo {
    const char* name;
    int count;
    const char* fields[4];
};

constexpr FormInfo kForms[] = {
    {"Vector2", 2, {"x", "y"}},           {"Vector3", 3, {"x", "y", "z"}},
    {"Vector4", 4, {"x", "y", "z", "w"}}, {"Quaternion", 4, {"x", "y", "z", "w"}},
    {"Color", 4, {"r", "g", "b", "a"}},   {"Rect", 4, {"x", "y", "width", "height"}},
};

} // namespace

void PushValueForm(lua_State* L, ValueForm form, const float* values) {
    const FormInfo& info = kForms[static_cast<int>(form)];
    lua_createtable(L, 0, info.count);
    for (int i = 0; i < info.count; ++i) {
        lua_pushnumber(L, values[i]);
        lua_setfield(L, -2, info.fields[i]);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, LuaState::From(L)->valueFormRef(form));
    lua_setmetatable(L, -2);
}

void ReadValueForm(lua_State* L, int idx, ValueForm form, float* values) {
    const FormInfo& info = kForms[static_cast<int>(form)];
    if (!lua_istable(L, idx)) {
        ThrowArgError(L, idx, info.name);
    }
    for (int i = 0; i < info.count; ++i) {
        lua_pushstring(L, info.fields[i]);
        lua_rawget(L, idx > 0 ? idx : idx - 1);
        if (lua_type(L, -1) != LUA_TNUMBER) {
            lua_pop(L, 1);
            ThrowArgError(L, idx, std::string(info.name) + " (number field '" + info.fields[i] + "')");
        }
        values[i] = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
}

bool TestValueForm(lua_State* L, int idx, ValueForm form) {
    if (!lua_istable(L, idx) || !lua_getmetatable(L, idx)) {
        return false;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, LuaState::From(L)->valueFormRef(form));
    bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

} // namespace script::detail
