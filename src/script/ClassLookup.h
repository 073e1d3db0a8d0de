#pragma once
// The member lookups of class tables: the __index and __newindex of a class's instances (whose
// metatable is the class table) and of the class table itself (static access).
//
// A name is looked up in the class's own table, then its getters, then the table and getters of
// each base in turn (see Registrar.h), the nearest level winning. So that a member of a base costs
// what an own member costs, a class flattens its chain on its first lookup of a name its own table
// lacks: every member of a base that no nearer level has is copied into the class table (and
// recorded in the class's copies table); the lookup table gives, for those names and for the
// metamethod names ("__index", "__eq", ...), which are never copied, the base class table that
// holds them, and for getters of every level the getter. Instances and the class table itself then
// find an inherited method by one raw read.
//
// Layout changes take the flattened classes they concern back to their own members (Unflatten):
// a member, a class or a base link registered (a base registered after its derived class
// included), or a field a script adds to a class table through its __newindex. A copy that a
// script replaced in a derived class table stays as that class's own member; a copy a script set
// to nil leaves the name to the chain, as without copies. What copies cannot follow: a script that
// assigns a new value to a member a base class table already has (or rawsets one into a middle
// class that hides a farther base's member) is seen through the derived classes only after the
// next layout change of that base; a script that wants its member in every derived class adds it
// under a new name or to each class.

#include <lua.hpp>

namespace script {

// Upvalues: the class slot (light userdata), the class table, the lookup table.
int InstanceIndex(lua_State* L);
int StaticIndex(lua_State* L);
// Upvalue: the class slot.
int InstanceNewIndex(lua_State* L);
int StaticNewIndex(lua_State* L);

// Takes a resolved class back to its own members: the copies it still holds unchanged leave its
// class table (a copy a script replaced stays, as the class's own), its lookup tables are emptied.
struct ClassSlot;
void Unflatten(lua_State* L, ClassSlot& slot);

} // namespace script
