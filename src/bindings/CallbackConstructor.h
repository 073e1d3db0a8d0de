#pragma once
// The script constructor of a callback type, X(func[, self]):
// - argument 1 must be a function or nil (nil gives the type's shared no-op); no argument at all
//   or another value is an argument error;
// - with exactly one argument the callback calls func with its parameters; with two or more,
//   argument 2 (a table or nil) is bound as self and passed first; further arguments are ignored.
#include "script/Callback.h"
#include "script/Guard.h"
#include "script/Objects.h"
#include "script/Stack.h"

namespace Zor {

template <typename Tag> int ConstructCallback(lua_State* L) {
    return script::Guard(L, [L] {
        int n = lua_gettop(L);
        if (n < 1) {
            script::ThrowArgError(L, 1, "function");
        }
        script::LuaFunctionPtr func = script::Stack<script::LuaFunctionPtr>::Read(L, 1);
        const script::CallbackType& type = script::CallbackTypeOf<Tag>();
        script::CallbackPtr callback;
        if (n == 1) {
            callback = script::ConvertFunction(type, std::move(func), nullptr, false);
        } else {
            script::LuaTablePtr self = script::Stack<script::LuaTablePtr>::Read(L, 2);
            callback = script::ConvertFunction(type, std::move(func), std::move(self), true);
        }
        script::Stack<script::Callback<Tag>>::Push(L, script::Callback<Tag>::FromErased(callback));
        return 1;
    });
}

} // namespace Zor
