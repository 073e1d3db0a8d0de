#pragma once
// The registration tree: builds, in one pass and in one fixed order, every table the scripts see,
// and holds the script constructor of every callback type of the table (LuaBinder::<TypeKey>).
#include "bindings/CallbackConstructor.h"
#include "bindings/Callbacks.h"
#include "script/LuaState.h"

namespace Zor {

class LuaBinder {
public:
    // Runs once on a new state, before DelegateFactory::Init and the state start. Logs
    // "Register lua type cost time: {0}" once.
    static void Bind(script::LuaState& state);

#define ZOR_BINDER_CONSTRUCTOR(Pos, Key, Name, ...)                                                          \
    static int Key(lua_State* L) {                                                                           \
        return ConstructCallback<Callbacks::Name##_Tag>(L);                                                  \
    }
    ZOR_CALLBACK_TABLE(ZOR_BINDER_CONSTRUCTOR)
#undef ZOR_BINDER_CONSTRUCTOR
};

} // namespace Zor
