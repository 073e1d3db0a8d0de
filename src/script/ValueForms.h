#pragma once
// The engine's vectors, quaternion, colour and rectangle as the scripts' value forms: plain tables
// with their fields (x, y, z, w / r, g, b, a / x, y, width, height) and the metatable of their kind,
// whose methods come from the base script. Pushes set the cached metatable without calling Lua;
// type tests look at the metatable, so overloads can tell a colour from a vector; reads accept
// any table whose fields are numbers.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "script/LuaState.h"
#include "script/Objects.h"
#include "script/Stack.h"

#include <lua.hpp>

namespace script {

namespace detail {
// Field counts and names by form: Vector2 x y; Vector3 x y z; Vector4 and Quaternion x y z w;
// Color r g b a; Rect x y width height.
void PushValueForm(lua_State* L, ValueForm form, const float* values);
void ReadValueForm(lua_State* L, int idx, ValueForm form, float* values);
bool TestValueForm(lua_State* L, int idx, ValueForm form);
} // namespace detail

template <> struct Stack<engine::Vector2> {
    static void Push(lua_State* L, const engine::Vector2& v) {
        const float f[] = {v.x, v.y};
        detail::PushValueForm(L, ValueForm::Vector2, f);
    }
    static engine::Vector2 Read(lua_State* L, int idx) {
        float f[2];
        detail::ReadValueForm(L, idx, ValueForm::Vector2, f);
        return {f[0], f[1]};
    }
    static bool Test(lua_State* L, int idx) { return detail::TestValueForm(L, idx, ValueForm::Vector2); }
};

template <> struct Stack<engine::Vector3> {
    static void Push(lua_State* L, const engine::Vector3& v) {
        const float f[] = {v.x, v.y, v.z};
        detail::PushValueForm(L, ValueForm::Vector3, f);
    }
    static engine::Vector3 Read(lua_State* L, int idx) {
        float f[3];
        detail::ReadValueForm(L, idx, ValueForm::Vector3, f);
        return {f[0], f[1], f[2]};
    }
    static bool Test(lua_State* L, int idx) { return detail::TestValueForm(L, idx, ValueForm::Vector3); }
};

template <> struct Stack<engine::Vector4> {
    static void Push(lua_State* L, const engine::Vector4& v) {
        const float f[] = {v.x, v.y, v.z, v.w};
        detail::PushValueForm(L, ValueForm::Vector4, f);
    }
    static engine::Vector4 Read(lua_State* L, int idx) {
        float f[4];
        detail::ReadValueForm(L, idx, ValueForm::Vector4, f);
        return {f[0], f[1], f[2], f[3]};
    }
    static bool Test(lua_State* L, int idx) { return detail::TestValueForm(L, idx, ValueForm::Vector4); }
};

template <> struct Stack<engine::Quaternion> {
    static void Push(lua_State* L, const engine::Quaternion& v) {
        const float f[] = {v.x, v.y, v.z, v.w};
        detail::PushValueForm(L, ValueForm::Quaternion, f);
    }
    static engine::Quaternion Read(lua_State* L, int idx) {
        float f[4];
        detail::ReadValueForm(L, idx, ValueForm::Quaternion, f);
        return {f[0], f[1], f[2], f[3]};
    }
    static bool Test(lua_State* L, int idx) { return detail::TestValueForm(L, idx, ValueForm::Quaternion); }
};

template <> struct Stack<engine::Color> {
    static void Push(lua_State* L, const engine::Color& v) {
        const float f[] = {v.r, v.g, v.b, v.a};
        detail::PushValueForm(L, ValueForm::Color, f);
    }
    static engine::Color Read(lua_State* L, int idx) {
        float f[4];
        detail::ReadValueForm(L, idx, ValueForm::Color, f);
        return {f[0], f[1], f[2], f[3]};
    }
    static bool Test(lua_State* L, int idx) { return detail::TestValueForm(L, idx, ValueForm::Color); }
};

template <> struct Stack<engine::Rect> {
    static void Push(lua_State* L, const engine::Rect& v) {
        const float f[] = {v.x, v.y, v.width, v.height};
        detail::PushValueForm(L, ValueForm::Rect, f);
    }
    static engine::Rect Read(lua_State* L, int idx) {
        float f[4];
        detail::ReadValueForm(L, idx, ValueForm::Rect, f);
        return {f[0], f[1], f[2], f[3]};
    }
    static bool Test(lua_State* L, int idx) { return detail::TestValueForm(L, idx, ValueForm::Rect); }
};

} // namespace script
