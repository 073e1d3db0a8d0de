#include "script/ClassLookup.h"

#include "script/ClassSlot.h"
#include "script/LuaState.h"

namespace script {

namespace {

constexpr int kClassTable = lua_upvalueindex(2);
constexpr int kLookupTable = lua_upvalueindex(3);

ClassSlot* UpSlot(lua_State* L) {
    return static_cast<ClassSlot*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Looks `key` (at 2) up in the raw table or the getters of `slot`. On a hit the value is left on
// the stack and true returned; a getter is called with the value at `self`.
bool Lookup(lua_State* L, const ClassSlot& slot, int self, bool raw) {
    if (raw) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.tableRef);
        lua_pushvalue(L, 2);
        lua_rawget(L, -2);
        if (!lua_isnil(L, -1)) {
            lua_remove(L, -2);
            return true;
        }
        lua_pop(L, 2);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot.gettersRef);
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    if (lua_isfunction(L, -1)) {
        lua_remove(L, -2);
        lua_pushvalue(L, self);
        lua_call(L, 1, 1);
        return true;
    }
    lua_pop(L, 2);
    return false;
}

// The whole chain: the class's getters, then each base's table and getters. The class's own
// table was tried by the caller.
bool LookupChain(lua_State* L, const ClassSlot* slot) {
    const LuaState& state = *LuaState::From(L);
    bool raw = false;
    for (const ClassSlot* c = slot; c && c->Registered(); c = state.Base(*c), raw = true) {
        if (Lookup(L, *c, 1, raw)) {
            return true;
        }
    }
    return false;
}

// True for a name that Lua reads as a metamethod ("__index", "__eq", ...): never copied into a
// class table, which is also its instances' metatable.
bool IsMetaName(lua_State* L, int idx) {
    if (lua_type(L, idx) != LUA_TSTRING) {
        return false;
    }
    std::size_t length = 0;
    const char* name = lua_tolstring(L, idx, &length);
    return length >= 2 && name[0] == '_' && name[1] == '_';
}

// True when the field (key at -2, value at -1) of a class table is a copy that table holds of a
// base's member (its copies table at `copies`, 0 for none) rather than a member of its own.
bool IsCopy(lua_State* L, int copies) {
    if (copies == 0) {
        return false;
    }
    lua_pushvalue(L, -2);
    lua_rawget(L, copies);
    const bool copy = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 1);
    return copy;
}

// Marks the key at -1 seen (in the table at `seen`); false when it was already.
bool FirstSeen(lua_State* L, int seen) {
    lua_pushvalue(L, -1);
    lua_rawget(L, seen);
    const bool taken = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (taken) {
        return false;
    }
    lua_pushvalue(L, -1);
    lua_pushboolean(L, 1);
    lua_rawset(L, seen);
    return true;
}

// Builds the flattened chain of an unresolved class (its copies and lookup tables empty, its
// class table without copies), nearest level first, each name once: the class's own members and
// getters, then for each base its own members, copied into the class table (the metamethod names
// only into the lookup table, as that base's table) and recorded in the copies table, and its
// getters, put into the lookup table.
void Resolve(lua_State* L, ClassSlot& slot) {
    LuaState& state = *LuaState::From(L);
    const int top = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot.tableRef);
    const int classTable = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot.lookupRef);
    const int lookup = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot.copiesRef);
    const int copies = lua_gettop(L);
    lua_newtable(L);
    const int seen = lua_gettop(L);
    for (const ClassSlot* c = &slot; c && c->Registered(); c = state.Base(*c)) {
        const bool base = c != &slot;
        int levelCopies = 0;
        if (base && c->resolved) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, c->copiesRef);
            levelCopies = lua_gettop(L);
        }
        lua_rawgeti(L, LUA_REGISTRYINDEX, c->tableRef);
        const int table = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, table)) {
            if (IsCopy(L, levelCopies)) {
                lua_pop(L, 1);
                continue;
            }
            lua_pop(L, 1);
            if (!FirstSeen(L, seen) || !base) {
                continue;
            }
            lua_pushvalue(L, -1);
            lua_pushvalue(L, table);
            lua_rawset(L, lookup);
            if (!IsMetaName(L, -1)) {
                lua_pushvalue(L, -1);
                lua_rawget(L, table);
                lua_pushvalue(L, -2);
                lua_pushvalue(L, -2);
                lua_rawset(L, copies);
                lua_pushvalue(L, -2);
                lua_insert(L, -2);
                lua_rawset(L, classTable);
            }
        }
        lua_rawgeti(L, LUA_REGISTRYINDEX, c->gettersRef);
        const int getters = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, getters)) {
            lua_pop(L, 1);
            if (FirstSeen(L, seen)) {
                lua_pushvalue(L, -1);
                lua_pushvalue(L, -1);
                lua_rawget(L, getters);
                lua_rawset(L, lookup);
            }
        }
        lua_settop(L, seen);
    }
    lua_settop(L, top);
    state.LookupResolved(slot);
}

// The flattened chain: true with the value on top of the stack, false when the lookup table has
// no answer (the caller then goes the whole chain). Leaves what it pushed either way.
bool LookupFlat(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_rawget(L, kLookupTable);
    switch (lua_type(L, -1)) {
    case LUA_TTABLE: // the base class table that holds it
        lua_pushvalue(L, 2);
        lua_rawget(L, -2);
        return lua_type(L, -1) != LUA_TNIL;
    case LUA_TFUNCTION: // its getter
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
        return true;
    default:
        return false;
    }
}

// After the class's own table: the lookup table, built first when it is not, then the whole
// chain. True with the value on top of the stack.
bool LookupInherited(lua_State* L) {
    if (LookupFlat(L)) {
        return true;
    }
    lua_settop(L, 2);
    ClassSlot* slot = UpSlot(L);
    if (!slot->resolved) {
        Resolve(L, *slot);
        if (LookupFlat(L)) {
            return true;
        }
        lua_settop(L, 2);
    }
    return LookupChain(L, slot);
}

// Finds the setter of `key` (at 2) along the chain; leaves it on the stack.
bool FindSetter(lua_State* L, const LuaState& state, const ClassSlot* slot) {
    for (const ClassSlot* c = slot; c && c->Registered(); c = state.Base(*c)) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, c->settersRef);
        lua_pushvalue(L, 2);
        lua_rawget(L, -2);
        lua_remove(L, -2);
        if (lua_isfunction(L, -1)) {
            return true;
        }
        lua_pop(L, 1);
    }
    return false;
}

bool HasGetter(lua_State* L, const LuaState& state, const ClassSlot* slot) {
    for (const ClassSlot* c = slot; c && c->Registered(); c = state.Base(*c)) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, c->gettersRef);
        lua_pushvalue(L, 2);
        lua_rawget(L, -2);
        bool found = !lua_isnil(L, -1);
        lua_pop(L, 2);
        if (found) {
            return true;
        }
    }
    return false;
}

const char* KeyText(lua_State* L) {
    const char* key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : nullptr;
    return key ? key : luaL_typename(L, 2);
}

} // namespace

void Unflatten(lua_State* L, ClassSlot& slot) {
    const int top = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot.tableRef);
    const int classTable = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot.copiesRef);
    const int copies = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, copies)) {
        lua_pushvalue(L, -2);
        lua_rawget(L, classTable);
        const bool intact = lua_rawequal(L, -1, -2) != 0;
        lua_pop(L, 2);
        if (intact) {
            lua_pushvalue(L, -1);
            lua_pushnil(L);
            lua_rawset(L, classTable);
        }
        lua_pushvalue(L, -1);
        lua_pushnil(L);
        lua_rawset(L, copies); // clearing a field during its traversal is allowed
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot.lookupRef);
    const int lookup = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, lookup)) {
        lua_pop(L, 1);
        lua_pushvalue(L, -1);
        lua_pushnil(L);
        lua_rawset(L, lookup);
    }
    lua_settop(L, top);
    slot.resolved = false;
}

int InstanceIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_rawget(L, kClassTable);
    if (lua_type(L, -1) != LUA_TNIL) {
        return 1;
    }
    if (LookupInherited(L)) {
        return 1;
    }
    return luaL_error(L, "field or property '%s' does not exist in %s", KeyText(L),
                      UpSlot(L)->fullName.c_str());
}

int InstanceNewIndex(lua_State* L) {
    const ClassSlot* slot = UpSlot(L);
    const LuaState& state = *LuaState::From(L);
    if (FindSetter(L, state, slot)) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 3);
        lua_call(L, 2, 0);
        return 0;
    }
    if (HasGetter(L, state, slot)) {
        return luaL_error(L, "field or property '%s' of %s is read-only", KeyText(L), slot->fullName.c_str());
    }
    return luaL_error(L, "field or property '%s' does not exist in %s", KeyText(L), slot->fullName.c_str());
}

// Reached only when the class table itself has no such raw member.
int StaticIndex(lua_State* L) {
    if (!LookupInherited(L)) {
        lua_pushnil(L);
    }
    return 1;
}

int StaticNewIndex(lua_State* L) {
    const ClassSlot* slot = UpSlot(L);
    LuaState& state = *LuaState::From(L);
    if (FindSetter(L, state, slot)) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 3);
        lua_call(L, 2, 0);
        return 0;
    }
    if (HasGetter(L, state, slot)) {
        return luaL_error(L, "field or property '%s' of %s is read-only", KeyText(L), slot->fullName.c_str());
    }
    lua_settop(L, 3);
    lua_rawset(L, 1);
    state.ClassLayoutChanged(slot); // a script's field: the derived classes reach it from now on
    return 0;
}

} // namespace script
