#pragma once
// The open functions of the native Lua modules. Each leaves its module table on the stack.
//   luaopen_bit         bit operations (Debian's lua-bitop), registered as "bit"
//   luaopen_cjson       JSON (Debian's lua-cjson); luaopen_cjson_safe is its non-raising variant
//   luaopen_lsqlite3    SQLite (ours), registered as "lsqlite3"
//   luaopen_protobuf_c  protocol buffers on libprotobuf's dynamic messages (ours), as "protobuf_c"
#include <lua.hpp>

extern "C" {
int luaopen_bit(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_lsqlite3(lua_State* L);
int luaopen_protobuf_c(lua_State* L);
}
