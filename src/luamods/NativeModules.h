#pragma once
// Opens the native modules into a new script state, the way the script host does it at start-up:
// "bit", "lsqlite3" and "protobuf_c" by calling their open functions directly, then the tables of
// luaopen_cjson and luaopen_cjson_safe stored in the loaded-modules table as "cjson" and
// "cjson.safe". The stack is empty afterwards, so require() finds all five.
#include <lua.hpp>

namespace Zor {

class NativeModules {
public:
    static void Open(lua_State* L);
};

} // namespace Zor
