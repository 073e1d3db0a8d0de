#pragma once
// Engine objects for the scripts.
//
// The userdata keeps the object's life record, never the object: once the object is destroyed the
// userdata reads as nil (as an argument, as an instance and under ==). Pushes give the object's
// run-time class, or its nearest registered base, and one userdata per live object.
#include "engine/core/Object.h"
#include "script/HostBox.h"
#include "script/Stack.h"

#include <lua.hpp>

#include <string>

namespace script {

// Pushes nil for null or destroyed objects.
void PushEngineObject(lua_State* L, engine::Object* object);
// Null for nil and for destroyed objects; an object not of `wanted` is an argument error.
engine::Object* ReadEngineObject(lua_State* L, int idx, const engine::TypeInfo& wanted);
bool TestEngineObject(lua_State* L, int idx, const engine::TypeInfo& wanted);
// The live object of an engine box (null when destroyed).
engine::Object* BoxObject(const HostBox& box);
// True when the value at idx is nil, or an engine object that has been destroyed.
bool IsNilOrDestroyed(lua_State* L, int idx);
std::string EngineObjectText(const HostBox& box);
// The one __eq of every engine class: two engine objects are equal when they are the same live
// object; a destroyed object equals nil (and every other destroyed object). Called from a script
// with other than two arguments it fails with "no overload for method takes '{0}' arguments";
// an argument that is neither nil nor an engine object is an argument error.
int EngineObjectEq(lua_State* L);

template <typename T>
requires EngineClass<T>
struct Stack<T*> {
    static T* Read(lua_State* L, int idx) {
        return static_cast<T*>(ReadEngineObject(L, idx, T::StaticType()));
    }
    static bool Test(lua_State* L, int idx) { return TestEngineObject(L, idx, T::StaticType()); }
    static void Push(lua_State* L, T* v) { PushEngineObject(L, v); }
};

template <typename T> struct Stack<engine::Ref<T>> {
    static engine::Ref<T> Read(lua_State* L, int idx) { return engine::Ref<T>(Stack<T*>::Read(L, idx)); }
    static bool Test(lua_State* L, int idx) { return Stack<T*>::Test(L, idx); }
    static void Push(lua_State* L, const engine::Ref<T>& v) { PushEngineObject(L, v.get()); }
};

} // namespace script
