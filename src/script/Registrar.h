#pragma once
// Builds the script namespace: modules, class tables, enum tables and their members.
//
// The calls nest like the tree they build (BeginModule/EndModule, BeginClass/EndClass,
// BeginEnum/EndEnum) and keep the current table on the Lua stack meanwhile.
//
// Class tables. A class table is named after the type's simple name in the current module and is
// also the metatable of the type's userdata. Instance lookups try the class's own members, then
// its getters, then those of each base in turn (flattened per class, script/ClassLookup.h); the
// base link is found by type, so a class may be registered before its base. Assignments go to
// setters along the same chain; a variable without a setter is read-only, and an unknown member
// is an error on instances.
// On the class table itself (static access) a missing member is nil and scripts may add fields.
// Opening a module whose name is bound to a class table reopens that class table.
#include "script/ClassSlot.h"
#include "script/LuaState.h"
#include "script/TypeId.h"

#include <lua.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace script {

struct ClassOptions {
    TypeId baseId = nullptr;
    void* (*upcast)(void*) = nullptr;
    const void* engineType = nullptr; // the engine::TypeInfo of an engine object class
};

class Registrar {
public:
    explicit Registrar(LuaState& state);
    ~Registrar();
    Registrar(const Registrar&) = delete;
    Registrar& operator=(const Registrar&) = delete;

    LuaState& state() const { return state_; }
    lua_State* L() const { return state_.L(); }

    // nullptr opens the global table.
    void BeginModule(const char* name);
    void EndModule();

    void BeginClass(TypeId id, std::string_view name, const ClassOptions& options);
    void EndClass();

    void BeginEnum(TypeId id, std::string_view name);
    void EnumMember(std::string_view name, long long value);
    void EndEnum();

    // "__eq" registers the state's one shared closure of fn (see LuaState::PushSharedFunction).
    void RegFunction(std::string_view name, lua_CFunction fn);
    // A closure whose upvalue 1 is `text` (the member's fixed error text).
    void RegFunction(std::string_view name, lua_CFunction fn, std::string_view text);
    // Getter and setter (either may be null) get the variable's name as upvalue 1.
    void RegVar(std::string_view name, lua_CFunction getter, lua_CFunction setter);
    void RegConstant(std::string_view name, double value);
    void RegConstant(std::string_view name, std::string_view value);

    // The dotted path of the current table ("Zor.AppRoot"; "" for the global table).
    const std::string& CurrentPath() const;
    // The slot of the class or enum being registered (null inside a plain module).
    const ClassSlot* CurrentClass() const;

private:
    struct Frame {
        std::string path;
        ClassSlot* slot;
    };
    void PushClassTable(ClassSlot& slot, std::string_view name, SlotKind kind);
    void SetGetter(std::string_view name, int closureIdx);
    void End();

    LuaState& state_;
    int baseTop_;
    std::vector<Frame> frames_;
};

} // namespace script
