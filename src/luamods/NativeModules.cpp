#include "luamods/NativeModules.h"

#include "luamods/LuaModules.h"

namespace Zor {

void NativeModules::Open(lua_State* L) {
    luaopen_bit(L);
    luaopen_lsqlite3(L);
    luaopen_protobuf_c(L);
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    luaopen_cjson(L);
    lua_setfield(L, -2, "cjson");
    luaopen_cjson_safe(L);
    lua_setfield(L, -2, "cjson.safe");
    lua_settop(L, 0);
}

} // namespace Zor
