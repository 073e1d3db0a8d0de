#include "script/Int64.h"

#include "script/Guard.h"
#include "script/LuaState.h"
#include "script/Objects.h"
#include "script/Stack.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace script {

namespace {

constexpr std::int64_t kExactLimit = std::int64_t{1}
                                     << 53; // 2^53: every integer up to it is exact as a double

struct Bits {
    std::uint64_t value;
};

bool HasMeta(lua_State* L, int idx, int metaRef) {
    if (lua_type(L, idx) != LUA_TUSERDATA || lua_objlen(L, idx) != sizeof(Bits) ||
        !lua_getmetatable(L, idx)) {
        return false;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, metaRef);
    bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

void PushBits(lua_State* L, std::uint64_t bits, bool isUnsigned) {
    auto* b = static_cast<Bits*>(lua_newuserdata(L, sizeof(Bits)));
    b->value = bits;
    lua_rawgeti(L, LUA_REGISTRYINDEX, LuaState::From(L)->int64MetaRef(isUnsigned));
    lua_setmetatable(L, -2);
}

// An operand of a 64-bit operation of the given kind: a box of that kind, or a whole number.
std::uint64_t Operand(lua_State* L, int idx, bool isUnsigned) {
    if (isUnsigned) {
        return ReadUInt64(L, idx);
    }
    return static_cast<std::uint64_t>(ReadInt64(L, idx));
}

template <typename T> T ParseDecimal(lua_State* L, int idx) {
    std::size_t len = 0;
    const char* s = lua_tolstring(L, idx, &len);
    T v{};
    auto [end, ec] = std::from_chars(s, s + len, v);
    if (ec != std::errc() || end != s + len) {
        ThrowArgError(L, idx, "decimal integer text");
    }
    return v;
}

template <bool Unsigned> int New(lua_State* L) {
    return Guard(L, [L] {
        if (lua_type(L, 1) == LUA_TSTRING) {
            if constexpr (Unsigned) {
                PushBits(L, ParseDecimal<std::uint64_t>(L, 1), true);
            } else {
                PushBits(L, static_cast<std::uint64_t>(ParseDecimal<std::int64_t>(L, 1)), false);
            }
        } else {
            PushBits(L, Operand(L, 1, Unsigned), Unsigned);
        }
        return 1;
    });
}

template <bool Unsigned> int ToNumber(lua_State* L) {
    return Guard(L, [L] {
        std::uint64_t bits = Operand(L, 1, Unsigned);
        lua_pushnumber(L, Unsigned ? static_cast<double>(bits)
                                   : static_cast<double>(static_cast<std::int64_t>(bits)));
        return 1;
    });
}

template <bool Unsigned> int ToString(lua_State* L) {
    return Guard(L, [L] {
        std::uint64_t bits = Operand(L, 1, Unsigned);
        std::string text = Unsigned ? std::to_string(bits) : std::to_string(static_cast<std::int64_t>(bits));
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    });
}

enum class Op { Add, Sub, Mul, Div, Mod, Unm, Eq, Lt, Le };

template <bool Unsigned, Op O> int Arith(lua_State* L) {
    return Guard(L, [L] {
        std::uint64_t a = Operand(L, 1, Unsigned);
        std::uint64_t b = O == Op::Unm ? 0 : Operand(L, 2, Unsigned);
        using S = std::int64_t;
        if constexpr (O == Op::Eq || O == Op::Lt || O == Op::Le) {
            bool r;
            if constexpr (Unsigned) {
                r = O == Op::Eq ? a == b : O == Op::Lt ? a < b : a <= b;
            } else {
                S x = static_cast<S>(a), y = static_cast<S>(b);
                r = O == Op::Eq ? x == y : O == Op::Lt ? x < y : x <= y;
            }
            lua_pushboolean(L, r);
            return 1;
        } else {
            std::uint64_t r = 0;
            if constexpr (O == Op::Add) {
                r = a + b;
            } else if constexpr (O == Op::Sub) {
                r = a - b;
            } else if constexpr (O == Op::Mul) {
                r = a * b;
            } else if constexpr (O == Op::Unm) {
                r = 0 - a;
            } else {
                if (b == 0) {
                    throw std::domain_error("integer division by zero");
                }
                if constexpr (Unsigned) {
                    r = O == Op::Div ? a / b : a % b;
                } else {
                    S x = static_cast<S>(a), y = static_cast<S>(b);
                    if (y == -1) { // avoids the overflow of INT64_MIN / -1
                        r = O == Op::Div ? 0 - a : 0;
                    } else {
                        r = static_cast<std::uint64_t>(O == Op::Div ? x / y : x % y);
                    }
                }
            }
            PushBits(L, r, Unsigned);
            return 1;
        }
    });
}

template <bool Unsigned> int MakeMetatable(lua_State* L, const char* name) {
    lua_newtable(L);
    const luaL_Reg meta[] = {{"__add", &Arith<Unsigned, Op::Add>},
                             {"__sub", &Arith<Unsigned, Op::Sub>},
                             {"__mul", &Arith<Unsigned, Op::Mul>},
                             {"__div", &Arith<Unsigned, Op::Div>},
                             {"__mod", &Arith<Unsigned, Op::Mod>},
                             {"__unm", &Arith<Unsigned, Op::Unm>},
                             {"__eq", &Arith<Unsigned, Op::Eq>},
                             {"__lt", &Arith<Unsigned, Op::Lt>},
                             {"__le", &Arith<Unsigned, Op::Le>},
                             {"__tostring", &ToString<Unsigned>},
                             {nullptr, nullptr}};
    luaL_register(L, nullptr, meta);
    int metaIdx = lua_gettop(L);

    // The script table: int64.new / int64.tonumber / int64.tostring.
    lua_newtable(L);
    lua_pushcfunction(L, &New<Unsigned>);
    lua_setfield(L, -2, "new");
    lua_pushcfunction(L, &ToNumber<Unsigned>);
    lua_setfield(L, -2, "tonumber");
    lua_pushcfunction(L, &ToString<Unsigned>);
    lua_setfield(L, -2, "tostring");
    lua_pushvalue(L, -1);
    lua_setfield(L, metaIdx, "__index");
    lua_setglobal(L, name);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

} // namespace

void detail::OpenInt64(lua_State* L, int& int64Ref, int& uint64Ref) {
    int64Ref = MakeMetatable<false>(L, "int64");
    uint64Ref = MakeMetatable<true>(L, "uint64");
}

void PushInt64(lua_State* L, std::int64_t v) {
    if (v >= -kExactLimit && v <= kExactLimit) {
        lua_pushnumber(L, static_cast<double>(v));
    } else {
        PushBits(L, static_cast<std::uint64_t>(v), false);
    }
}

void PushUInt64(lua_State* L, std::uint64_t v) {
    if (v <= static_cast<std::uint64_t>(kExactLimit)) {
        lua_pushnumber(L, static_cast<double>(v));
    } else {
        PushBits(L, v, true);
    }
}

bool ToInt64Box(lua_State* L, int idx, std::int64_t* out) {
    if (!HasMeta(L, idx, LuaState::From(L)->int64MetaRef(false))) {
        return false;
    }
    if (out) {
        *out = static_cast<std::int64_t>(static_cast<Bits*>(lua_touserdata(L, idx))->value);
    }
    return true;
}

bool ToUInt64Box(lua_State* L, int idx, std::uint64_t* out) {
    if (!HasMeta(L, idx, LuaState::From(L)->int64MetaRef(true))) {
        return false;
    }
    if (out) {
        *out = static_cast<Bits*>(lua_touserdata(L, idx))->value;
    }
    return true;
}

std::int64_t ReadInt64(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TNUMBER) {
        return detail::ToInteger<std::int64_t>(L, idx, lua_tonumber(L, idx));
    }
    std::int64_t s = 0;
    if (ToInt64Box(L, idx, &s)) {
        return s;
    }
    std::uint64_t u = 0;
    if (ToUInt64Box(L, idx, &u)) {
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            ThrowArgError(L, idx, "int64 in range");
        }
        return static_cast<std::int64_t>(u);
    }
    ThrowArgError(L, idx, "integer");
}

std::uint64_t ReadUInt64(lua_State* L, int idx) {
    if (lua_type(L, idx) == LUA_TNUMBER) {
        return detail::ToInteger<std::uint64_t>(L, idx, lua_tonumber(L, idx));
    }
    std::uint64_t u = 0;
    if (ToUInt64Box(L, idx, &u)) {
        return u;
    }
    std::int64_t s = 0;
    if (ToInt64Box(L, idx, &s)) {
        if (s < 0) {
            ThrowArgError(L, idx, "uint64 in range");
        }
        return static_cast<std::uint64_t>(s);
    }
    ThrowArgError(L, idx, "integer");
}

} // namespace script
