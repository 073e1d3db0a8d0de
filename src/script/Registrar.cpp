#include "script/Registrar.h"

#include "script/ClassLookup.h"
#include "script/Objects.h"

#include <stdexcept>

namespace script {

namespace {

int ConstantGetter(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    return 1;
}

int EnumMemberGetter(lua_State* L) {
    const auto* slot = static_cast<const ClassSlot*>(lua_touserdata(L, lua_upvalueindex(1)));
    auto value = static_cast<long long>(lua_tonumber(L, lua_upvalueindex(2)));
    try {
        PushEnum(L, slot->id, value);
    } catch (const std::exception& e) {
        lua_pushstring(L, e.what());
        lua_error(L);
    }
    return 1;
}

} // namespace

Registrar::Registrar(LuaState& state) : state_(state), baseTop_(lua_gettop(state.L())) {}

Registrar::~Registrar() {
    lua_settop(L(), baseTop_);
}

const std::string& Registrar::CurrentPath() const {
    static const std::string empty;
    return frames_.empty() ? empty : frames_.back().path;
}

const ClassSlot* Registrar::CurrentClass() const {
    return frames_.empty() ? nullptr : frames_.back().slot;
}

void Registrar::BeginModule(const char* name) {
    lua_State* L = this->L();
    if (!name) {
        lua_pushvalue(L, LUA_GLOBALSINDEX);
        frames_.push_back({"", nullptr});
        return;
    }
    if (frames_.empty()) {
        throw std::logic_error("BeginModule: open the global table first");
    }
    lua_getfield(L, -1, name); // a module table may have a metatable (class tables do): plain get
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfield(L, -3, name);
    }
    const std::string& parent = CurrentPath();
    frames_.push_back({parent.empty() ? name : parent + "." + name, nullptr});
}

void Registrar::End() {
    if (frames_.empty()) {
        throw std::logic_error("Registrar: End without Begin");
    }
    frames_.pop_back();
    lua_pop(L(), 1);
}

void Registrar::EndModule() {
    End();
}

void Registrar::PushClassTable(ClassSlot& slot, std::string_view name, SlotKind kind) {
    lua_State* L = this->L();
    if (frames_.empty()) {
        throw std::logic_error("BeginClass: open a module first");
    }
    const std::string& parent = CurrentPath();
    slot.kind = kind;
    slot.name = std::string(name);
    slot.fullName = parent.empty() ? slot.name : parent + "." + slot.name;

    if (!slot.Registered()) {
        lua_newtable(L);
        int t = lua_gettop(L);
        lua_newtable(L); // the lookup table, shared by both __index
        const int lookup = lua_gettop(L);
        lua_pushlightuserdata(L, &slot);
        lua_pushvalue(L, t);
        lua_pushvalue(L, lookup);
        lua_pushcclosure(L, &InstanceIndex, 3);
        lua_setfield(L, t, "__index");
        lua_pushlightuserdata(L, &slot);
        lua_pushcclosure(L, &InstanceNewIndex, 1);
        lua_setfield(L, t, "__newindex");
        state_.PushSharedFunction(&LuaState::CollectBox);
        lua_setfield(L, t, "__gc");
        state_.PushSharedFunction(&ToStringMeta);
        lua_setfield(L, t, "__tostring");
        lua_newtable(L);
        slot.gettersRef = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_newtable(L);
        slot.settersRef = luaL_ref(L, LUA_REGISTRYINDEX);
        if (kind == SlotKind::Enum) {
            lua_newtable(L);
            slot.enumCacheRef = luaL_ref(L, LUA_REGISTRYINDEX);
        }
        lua_newtable(L);
        lua_pushlightuserdata(L, &slot);
        lua_pushvalue(L, t);
        lua_pushvalue(L, lookup);
        lua_pushcclosure(L, &StaticIndex, 3);
        lua_setfield(L, -2, "__index");
        lua_pushlightuserdata(L, &slot);
        lua_pushcclosure(L, &StaticNewIndex, 1);
        lua_setfield(L, -2, "__newindex");
        lua_setmetatable(L, t);
        slot.lookupRef = luaL_ref(L, LUA_REGISTRYINDEX); // pops the lookup table
        lua_newtable(L);
        slot.copiesRef = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_pushvalue(L, t);
        slot.tableRef = luaL_ref(L, LUA_REGISTRYINDEX);
        state_.NoteRegistration(slot);

        // A module of the same name opened before the class (nested callback constructors of a
        // class registered later): its members move into the class table.
        lua_pushlstring(L, name.data(), name.size());
        lua_rawget(L, t - 1);
        if (lua_istable(L, -1)) {
            lua_pushnil(L);
            while (lua_next(L, -2)) {
                lua_pushvalue(L, -2);
                lua_insert(L, -2);
                lua_rawset(L, t);
            }
        }
        lua_pop(L, 1);
    } else {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot.tableRef);
    }
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    frames_.push_back({slot.fullName, &slot});
    state_.ClassLayoutChanged(&slot);
}

void Registrar::BeginClass(TypeId id, std::string_view name, const ClassOptions& options) {
    ClassSlot& slot = state_.Slot(id);
    slot.baseId = options.baseId;
    slot.upcast = options.upcast;
    slot.engineObject = options.engineType != nullptr;
    if (options.engineType) {
        state_.MapEngineType(options.engineType, id);
    }
    PushClassTable(slot, name, SlotKind::Class);
}

void Registrar::EndClass() {
    End();
}

void Registrar::BeginEnum(TypeId id, std::string_view name) {
    PushClassTable(state_.Slot(id), name, SlotKind::Enum);
}

void Registrar::EnumMember(std::string_view name, long long value) {
    lua_State* L = this->L();
    ClassSlot* slot = frames_.empty() ? nullptr : frames_.back().slot;
    if (!slot || slot->kind != SlotKind::Enum) {
        throw std::logic_error("EnumMember outside BeginEnum");
    }
    slot->enumNames.emplace(value, std::string(name));
    lua_pushlightuserdata(L, slot);
    lua_pushnumber(L, static_cast<lua_Number>(value));
    lua_pushcclosure(L, &EnumMemberGetter, 2);
    SetGetter(name, lua_gettop(L));
    lua_pop(L, 1);
}

void Registrar::EndEnum() {
    End();
}

void Registrar::RegFunction(std::string_view name, lua_CFunction fn) {
    lua_State* L = this->L();
    state_.ClassLayoutChanged(CurrentClass());
    lua_pushlstring(L, name.data(), name.size());
    if (name == "__eq") {
        state_.PushSharedFunction(fn);
    } else {
        lua_pushcfunction(L, fn);
    }
    lua_rawset(L, -3);
}

void Registrar::RegFunction(std::string_view name, lua_CFunction fn, std::string_view text) {
    lua_State* L = this->L();
    state_.ClassLayoutChanged(CurrentClass());
    lua_pushlstring(L, name.data(), name.size());
    lua_pushlstring(L, text.data(), text.size());
    lua_pushcclosure(L, fn, 1);
    lua_rawset(L, -3);
}

void Registrar::SetGetter(std::string_view name, int closureIdx) {
    lua_State* L = this->L();
    const ClassSlot* slot = CurrentClass();
    if (!slot) {
        throw std::logic_error("a variable needs a class");
    }
    state_.ClassLayoutChanged(CurrentClass());
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot->gettersRef);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, closureIdx);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

void Registrar::RegVar(std::string_view name, lua_CFunction getter, lua_CFunction setter) {
    lua_State* L = this->L();
    const ClassSlot* slot = CurrentClass();
    if (!slot) {
        throw std::logic_error("RegVar outside a class");
    }
    if (getter) {
        lua_pushlstring(L, name.data(), name.size());
        lua_pushcclosure(L, getter, 1);
        SetGetter(name, lua_gettop(L));
        lua_pop(L, 1);
    }
    if (setter) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot->settersRef);
        lua_pushlstring(L, name.data(), name.size());
        lua_pushlstring(L, name.data(), name.size());
        lua_pushcclosure(L, setter, 1);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
}

void Registrar::RegConstant(std::string_view name, double value) {
    lua_pushnumber(L(), value);
    lua_pushcclosure(L(), &ConstantGetter, 1);
    SetGetter(name, lua_gettop(L()));
    lua_pop(L(), 1);
}

void Registrar::RegConstant(std::string_view name, std::string_view value) {
    lua_pushlstring(L(), value.data(), value.size());
    lua_pushcclosure(L(), &ConstantGetter, 1);
    SetGetter(name, lua_gettop(L()));
    lua_pop(L(), 1);
}

} // namespace script
