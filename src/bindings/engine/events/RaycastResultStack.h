#pragma once
// RaycastResult as the scripts see it: a value. A push hands the script its own copy (an owned
// box); a read copies the value out of one.
#include "engine/ui/events/RaycastResult.h"
#include "script/Stack.h"

#include <memory>

namespace script {

template <> struct Stack<engine::RaycastResult> {
    static engine::RaycastResult Read(lua_State* L, int idx) {
        auto* p = static_cast<engine::RaycastResult*>(ReadOwned(L, idx, TypeIdOf<engine::RaycastResult>()));
        return p ? *p : engine::RaycastResult{};
    }
    static bool Test(lua_State* L, int idx) { return TestOwned(L, idx, TypeIdOf<engine::RaycastResult>()); }
    static void Push(lua_State* L, const engine::RaycastResult& v) {
        Stack<std::shared_ptr<engine::RaycastResult>>::Push(L, std::make_shared<engine::RaycastResult>(v));
    }
};

} // namespace script
