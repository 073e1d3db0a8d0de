#pragma once
// A texture coordinate of a UI vertex as scripts pass it: a Vector4, or a Vector2 (z and w 0).
#include "engine/math/Vector4.h"
#include "script/Stack.h"
#include "script/ValueForms.h"

namespace Zor {

struct UvValue {
    engine::Vector4 value;
};

} // namespace Zor

namespace script {

template <> struct Stack<Zor::UvValue> {
    static Zor::UvValue Read(lua_State* L, int idx) {
        if (Stack<engine::Vector2>::Test(L, idx)) {
            const engine::Vector2 v = Stack<engine::Vector2>::Read(L, idx);
            return {{v.x, v.y, 0, 0}};
        }
        return {Stack<engine::Vector4>::Read(L, idx)};
    }
    static bool Test(lua_State* L, int idx) {
        return Stack<engine::Vector2>::Test(L, idx) || Stack<engine::Vector4>::Test(L, idx);
    }
    static void Push(lua_State* L, const Zor::UvValue& v) { Stack<engine::Vector4>::Push(L, v.value); }
};

} // namespace script
