#include "script/LuaValue.h"

#include "script/Int64.h"
#include "script/LuaState.h"
#include "script/Objects.h"

namespace script {

LuaValue LuaValue::Read(lua_State* L, int idx) {
    switch (lua_type(L, idx)) {
    case LUA_TBOOLEAN:
        return LuaValue(lua_toboolean(L, idx) != 0);
    case LUA_TNUMBER:
        return LuaValue(static_cast<double>(lua_tonumber(L, idx)));
    case LUA_TSTRING: {
        std::size_t len = 0;
        const char* s = lua_tolstring(L, idx, &len);
        return LuaValue(std::string(s, len));
    }
    case LUA_TFUNCTION:
        return LuaValue(LuaState::From(L)->ReadFunction(idx));
    case LUA_TTABLE:
        return LuaValue(LuaState::From(L)->ReadTable(idx));
    case LUA_TUSERDATA: {
        if (HostBox* box = ToBox(L, idx)) {
            return LuaValue(HostRef{box->kind, box->type, box->keep, box->ptr, box->enumValue});
        }
        std::int64_t s = 0;
        if (ToInt64Box(L, idx, &s)) {
            return Int64(s);
        }
        std::uint64_t u = 0;
        if (ToUInt64Box(L, idx, &u)) {
            return UInt64(u);
        }
        return {};
    }
    default:
        return {};
    }
}

void LuaValue::Push(lua_State* L) const {
    switch (kind()) {
    case Kind::Nil:
        lua_pushnil(L);
        break;
    case Kind::Boolean:
        lua_pushboolean(L, AsBool());
        break;
    case Kind::Number:
        lua_pushnumber(L, AsNumber());
        break;
    case Kind::String:
        lua_pushlstring(L, AsString().data(), AsString().size());
        break;
    case Kind::Function:
    case Kind::Table: {
        const auto& h = kind() == Kind::Function ? static_cast<const LuaHandle*>(AsFunction().get())
                                                 : static_cast<const LuaHandle*>(AsTable().get());
        if (h) {
            h->Push(L);
        } else {
            lua_pushnil(L);
        }
        break;
    }
    case Kind::Host: {
        const HostRef& h = AsHost();
        if (h.kind == BoxKind::Enum) {
            PushEnum(L, h.type, h.enumValue);
            break;
        }
        HostBox box;
        box.kind = h.kind;
        box.type = h.type;
        box.keep = h.keep;
        box.ptr = h.ptr;
        PushBox(L, std::move(box), h.kind == BoxKind::Owned ? h.ptr : h.keep.get());
        break;
    }
    case Kind::Int64:
        PushInt64(L, AsInt64());
        break;
    case Kind::UInt64:
        PushUInt64(L, AsUInt64());
        break;
    }
}

} // namespace script
