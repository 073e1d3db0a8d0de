#pragma once
// What one script state knows about a registered host type: its names, its base, and the registry
// references of its tables. The class table is also the metatable of the type's userdata.
#include "script/TypeId.h"

#include <lua.hpp>

#include <map>
#include <string>

namespace script {

enum class SlotKind { Class, Enum, Callback };

struct ClassSlot {
    TypeId id = nullptr;
    SlotKind kind = SlotKind::Class;
    std::string name;     // the table's name in its module, e.g. "AppRoot"
    std::string fullName; // the display name, e.g. "Zor.AppRoot"
    TypeId baseId = nullptr;
    // Converts a pointer to this type into a pointer to the base's C++ type (plain host classes;
    // engine objects are converted by their run-time class instead).
    void* (*upcast)(void*) = nullptr;
    bool engineObject = false;

    int tableRef = LUA_NOREF;                   // class table, also the instance metatable
    int gettersRef = LUA_NOREF;                 // name -> getter function
    int settersRef = LUA_NOREF;                 // name -> setter function
    int enumCacheRef = LUA_NOREF;               // enums: value -> the one userdata of that value
    std::map<long long, std::string> enumNames; // enums: value -> member name
    // The flattened chain (script/ClassLookup.h): name -> the base class table holding it or the
    // getter serving it; name -> the value copied from a base into the class table.
    int lookupRef = LUA_NOREF;
    int copiesRef = LUA_NOREF;
    bool resolved = false; // flattened; else the class table holds no copies, both tables are empty

    bool Registered() const { return tableRef != LUA_NOREF; }
};

} // namespace script
