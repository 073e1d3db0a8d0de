#pragma once
// One protected call of a script function from host code.
//
//   LuaCall call(*fn);          // saves the stack top, pushes the traceback handler and the function
//   call.Push(connectionId);    // arguments by their host types
//   call.PCall();               // a script error restores the stack and throws LuaScriptException
//   bool ok = call.Check<bool>(); // results in order; a wrong kind throws LuaArgumentException
//                               // the destructor restores the stack top saved at the start
//
// Beginning a call of a released function throws LuaScriptException before anything is pushed.
#include "script/LuaException.h"
#include "script/LuaHandle.h"
#include "script/Stack.h"

#include <lua.hpp>

namespace script {

class LuaCall {
public:
    explicit LuaCall(const LuaFunction& fn);
    ~LuaCall() { lua_settop(L_, oldTop_); }
    LuaCall(const LuaCall&) = delete;
    LuaCall& operator=(const LuaCall&) = delete;

    lua_State* L() const { return L_; }

    template <typename T> void Push(const T& value) { Stack<T>::Push(L_, value); }
    void PCall();

    int ResultCount() const { return lua_gettop(L_) - (oldTop_ + 1); }
    // The next result (missing results read as nil).
    template <typename T> T Check() {
        int idx = oldTop_ + 2 + next_++;
        if (idx > lua_gettop(L_)) {
            lua_settop(L_, idx);
        }
        return Stack<T>::Read(L_, idx);
    }
    bool CheckBoolean() { return Check<bool>(); }
    std::string CheckString() { return Check<std::string>(); }

private:
    lua_State* L_;
    int oldTop_;
    int next_ = 0;
};

// The whole call of a function without arguments or results.
void Call(const LuaFunction& fn);

// A call with arguments and at most one result.
template <typename R = void, typename... A> R Invoke(const LuaFunction& fn, const A&... args) {
    LuaCall call(fn);
    (call.Push(args), ...);
    call.PCall();
    if constexpr (!std::is_void_v<R>) {
        return call.Check<R>();
    }
}

} // namespace script
