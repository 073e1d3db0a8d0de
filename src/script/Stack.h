#pragma once
// Conversions between host values and the Lua stack, one Stack<T> per host type:
//   static T    Read(lua_State*, int idx);  // checked read; LuaArgumentException on a wrong kind
//   static bool Test(lua_State*, int idx);  // non-raising: would Read accept the value?
//   static void Push(lua_State*, const T&);
// Host classes, value forms, 64-bit integers and callbacks add their own specialisations in their
// headers (Objects, ValueForms, Int64, Callback).
#include "script/Int64.h"
#include "script/LuaHandle.h"
#include "script/LuaState.h"
#include "script/LuaValue.h"
#include "script/Objects.h"

#include <lua.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace script {

template <typename T> struct Stack;

namespace detail {

// Truncates toward zero; NaN, infinities and values outside T's range are argument errors.
template <std::integral T> T ToInteger(lua_State* L, int idx, double d) {
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    // 2^digits: exactly one past the largest value, exact as a double for every width.
    const double hiExclusive = std::ldexp(1.0, std::numeric_limits<T>::digits);
    double t = std::trunc(d);
    if (!std::isfinite(d) || t < lo || t >= hiExclusive) {
        ThrowArgError(L, idx, "number in the range of the parameter");
    }
    return static_cast<T>(t);
}

template <typename T>
constexpr bool kSmallInteger = std::integral<T> && !std::same_as<T, bool> && sizeof(T) < 8;

} // namespace detail

template <typename T>
requires detail::kSmallInteger<T>
struct Stack<T> {
    static T Read(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TNUMBER) {
            ThrowArgError(L, idx, "number");
        }
        return detail::ToInteger<T>(L, idx, lua_tonumber(L, idx));
    }
    static bool Test(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
};

template <typename T>
requires std::integral<T> &&(sizeof(T) == 8) && std::is_signed_v<T> struct Stack<T> {
    static T Read(lua_State* L, int idx) { return ReadInt64(L, idx); }
    static bool Test(lua_State* L, int idx) {
        return lua_type(L, idx) == LUA_TNUMBER || ToInt64Box(L, idx, nullptr);
    }
    static void Push(lua_State* L, T v) { PushInt64(L, v); }
};

template <typename T>
requires std::integral<T> &&(sizeof(T) == 8) && std::is_unsigned_v<T> struct Stack<T> {
    static T Read(lua_State* L, int idx) { return ReadUInt64(L, idx); }
    static bool Test(lua_State* L, int idx) {
        return lua_type(L, idx) == LUA_TNUMBER || ToUInt64Box(L, idx, nullptr);
    }
    static void Push(lua_State* L, T v) { PushUInt64(L, v); }
};

template <std::floating_point T> struct Stack<T> {
    static T Read(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TNUMBER) {
            ThrowArgError(L, idx, "number");
        }
        return static_cast<T>(lua_tonumber(L, idx));
    }
    static bool Test(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
};

template <> struct Stack<bool> {
    static bool Read(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TBOOLEAN) {
            ThrowArgError(L, idx, "boolean");
        }
        return lua_toboolean(L, idx) != 0;
    }
    static bool Test(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TBOOLEAN; }
    static void Push(lua_State* L, bool v) { lua_pushboolean(L, v); }
};

// Strings: nil reads as none (the empty string; std::optional<std::string> tells them apart);
// numbers are accepted and read in their Lua text form.
template <> struct Stack<std::string_view> {
    static std::string_view Read(lua_State* L, int idx) {
        int t = lua_type(L, idx);
        if (t == LUA_TNIL || t == LUA_TNONE) {
            return {};
        }
        if (t != LUA_TSTRING && t != LUA_TNUMBER) {
            ThrowArgError(L, idx, "string");
        }
        std::size_t len = 0;
        const char* s = lua_tolstring(L, idx, &len);
        return {s, len};
    }
    static bool Test(lua_State* L, int idx) {
        int t = lua_type(L, idx);
        return t == LUA_TNIL || t == LUA_TSTRING || t == LUA_TNUMBER;
    }
    static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <> struct Stack<std::string> {
    static std::string Read(lua_State* L, int idx) {
        return std::string(Stack<std::string_view>::Read(L, idx));
    }
    static bool Test(lua_State* L, int idx) { return Stack<std::string_view>::Test(L, idx); }
    static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <> struct Stack<std::optional<std::string>> {
    static std::optional<std::string> Read(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) {
            return std::nullopt;
        }
        return Stack<std::string>::Read(L, idx);
    }
    static bool Test(lua_State* L, int idx) { return Stack<std::string_view>::Test(L, idx); }
    static void Push(lua_State* L, const std::optional<std::string>& v) {
        if (v) {
            lua_pushlstring(L, v->data(), v->size());
        } else {
            lua_pushnil(L);
        }
    }
};

template <> struct Stack<const char*> {
    static void Push(lua_State* L, const char* v) {
        if (v) {
            lua_pushstring(L, v);
        } else {
            lua_pushnil(L);
        }
    }
};

// Byte arrays: a Lua string with every byte (embedded zeros too); nil reads as empty.
template <> struct Stack<std::vector<std::uint8_t>> {
    static std::vector<std::uint8_t> Read(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) {
            return {};
        }
        if (lua_type(L, idx) != LUA_TSTRING) {
            ThrowArgError(L, idx, "string");
        }
        std::size_t len = 0;
        const auto* s = reinterpret_cast<const std::uint8_t*>(lua_tolstring(L, idx, &len));
        return {s, s + len};
    }
    static bool Test(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING || lua_isnil(L, idx); }
    static void Push(lua_State* L, const std::vector<std::uint8_t>& v) {
        lua_pushlstring(L, reinterpret_cast<const char*>(v.data()), v.size());
    }
};

template <> struct Stack<LuaFunctionPtr> {
    static LuaFunctionPtr Read(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) {
            return nullptr;
        }
        if (!lua_isfunction(L, idx)) {
            ThrowArgError(L, idx, "function");
        }
        return LuaState::From(L)->ReadFunction(idx);
    }
    static bool Test(lua_State* L, int idx) { return lua_isnil(L, idx) || lua_isfunction(L, idx); }
    static void Push(lua_State* L, const LuaFunctionPtr& v) {
        if (v) {
            v->Push(L);
        } else {
            lua_pushnil(L);
        }
    }
};

template <> struct Stack<LuaTablePtr> {
    static LuaTablePtr Read(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) {
            return nullptr;
        }
        if (!lua_istable(L, idx)) {
            ThrowArgError(L, idx, "table");
        }
        return LuaState::From(L)->ReadTable(idx);
    }
    static bool Test(lua_State* L, int idx) { return lua_isnil(L, idx) || lua_istable(L, idx); }
    static void Push(lua_State* L, const LuaTablePtr& v) {
        if (v) {
            v->Push(L);
        } else {
            lua_pushnil(L);
        }
    }
};

template <> struct Stack<LuaValue> {
    static LuaValue Read(lua_State* L, int idx) { return LuaValue::Read(L, idx); }
    static bool Test(lua_State*, int) { return true; }
    static void Push(lua_State* L, const LuaValue& v) { v.Push(L); }
};

// Enums registered with the runtime: the one cached value per member; reads take that value, or
// a number (truncated toward zero).
template <typename E>
requires std::is_enum_v<E>
struct Stack<E> {
    static E Read(lua_State* L, int idx) {
        if (lua_type(L, idx) == LUA_TNUMBER) {
            return static_cast<E>(detail::ToInteger<std::underlying_type_t<E>>(L, idx, lua_tonumber(L, idx)));
        }
        HostBox* box = ToBox(L, idx);
        if (!box || box->kind != BoxKind::Enum || box->type != TypeIdOf<E>()) {
            ThrowArgError(L, idx, LuaState::From(L)->DisplayName(TypeIdOf<E>(), "enum"));
        }
        return static_cast<E>(box->enumValue);
    }
    static bool Test(lua_State* L, int idx) {
        if (lua_type(L, idx) == LUA_TNUMBER) {
            return true;
        }
        HostBox* box = ToBox(L, idx);
        return box && box->kind == BoxKind::Enum && box->type == TypeIdOf<E>();
    }
    static void Push(lua_State* L, E v) { PushEnum(L, TypeIdOf<E>(), static_cast<long long>(v)); }
};

// Host classes shared with the scripts: the userdata owns a share of the object.
template <typename T>
requires std::is_class_v<T>
struct Stack<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(lua_State* L, int idx) {
        void* p = ReadOwned(L, idx, TypeIdOf<T>());
        if (!p) {
            return nullptr;
        }
        return std::shared_ptr<T>(ToBox(L, idx)->keep, static_cast<T*>(p));
    }
    static bool Test(lua_State* L, int idx) { return TestOwned(L, idx, TypeIdOf<T>()); }
    static void Push(lua_State* L, const std::shared_ptr<T>& v) {
        if (!v) {
            lua_pushnil(L);
            return;
        }
        HostBox box;
        box.kind = BoxKind::Owned;
        box.type = TypeIdOf<T>();
        box.ptr = v.get();
        box.keep = v;
        PushBox(L, std::move(box), v.get());
    }
};

// Engine object classes declare their run-time class (ZOR_OBJECT); they are read and pushed
// through their life record (EngineObjects.h). Every other class is a plain host class.
template <typename T>
concept EngineClass = requires {
    T::StaticType();
};

// A plain host object for the length of one call (the userdata keeps it alive meanwhile).
template <typename T>
requires std::is_class_v<T> &&(!EngineClass<T>)struct Stack<T*> {
    static T* Read(lua_State* L, int idx) { return static_cast<T*>(ReadOwned(L, idx, TypeIdOf<T>())); }
    static bool Test(lua_State* L, int idx) { return TestOwned(L, idx, TypeIdOf<T>()); }
};

} // namespace script
