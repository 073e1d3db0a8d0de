#pragma once
// A script argument that is a registered class table (a type object, e.g. Engine.UI.Text), read as
// the class's name for component lookups by type. Tested without raising, so that it can tell
// an overload taking a type from one taking a type name.
#include "script/LuaState.h"
#include "script/Stack.h"

#include <lua.hpp>

#include <string>

namespace Zor {

struct ScriptTypeArg {
    std::string name;
};

} // namespace Zor

namespace script {

template <> struct Stack<Zor::ScriptTypeArg> {
    static const ClassSlot* Find(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TTABLE) {
            return nullptr;
        }
        for (const ClassSlot* slot : LuaState::From(L)->RegistrationOrder()) {
            if (slot->kind != SlotKind::Class || !slot->Registered()) {
                continue;
            }
            lua_rawgeti(L, LUA_REGISTRYINDEX, slot->tableRef);
            bool same = lua_rawequal(L, -1, idx < 0 ? idx - 1 : idx) != 0;
            lua_pop(L, 1);
            if (same) {
                return slot;
            }
        }
        return nullptr;
    }
    static Zor::ScriptTypeArg Read(lua_State* L, int idx) {
        const ClassSlot* slot = Find(L, idx);
        if (!slot) {
            ThrowArgError(L, idx, "type");
        }
        return {slot->name};
    }
    static bool Test(lua_State* L, int idx) { return Find(L, idx) != nullptr; }
};

} // namespace script
