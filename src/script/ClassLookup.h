#pragma once
// The member lookups of class tables: the __index and __newindex of a class's instances (whose
// metatable is the class table) and of the class table itself (static access).
//
// A name is looked up in the class's own table, then its getters, then the table and getters of
// each base in turn (see Registrar.h). So that a member of a base costs what an own member costs,
// each class keeps a lookup table that flattens its chain: for every name its own table lacks,
// either the base class table that holds it (read from that table at each lookup, so a script
// that replaces a base member is seen at once) or the getter that serves it, the nearest level
// winning. It is rebuilt on the first lookup after any class layout of the state changed: a
// member or class registered (a base registered after its derived class included), or a field
// that a script added to a class table. A name the lookup table does not know, or whose base
// table no longer holds it, goes the whole chain as before; only a field that a script adds with
// rawset to a middle class, hiding a farther base's member of that name, is not seen until the
// next layout change.
#include <lua.hpp>

namespace script {

// Upvalues: the class slot (light userdata), the class table, the lookup table.
int InstanceIndex(lua_State* L);
int StaticIndex(lua_State* L);
// Upvalue: the class slot.
int InstanceNewIndex(lua_State* L);
int StaticNewIndex(lua_State* L);

} // namespace script
