#pragma once
// The type-erased side of callbacks: targets, the script bridge base, the per-type descriptor with
// its hook slots, and invocation lists as the runtime sees them.
//
// A callback is an immutable invocation list of (target, method) entries. The target of a script
// function's entry is its bridge (LuaBridgeBase), which owns the function handle; host entries
// have host targets. A callback's target is the target of its last entry.
#include "script/LuaHandle.h"
#include "script/TypeId.h"

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace script {

class CallbackBase;
using CallbackPtr = std::shared_ptr<const CallbackBase>;

class CallbackTarget {
public:
    virtual ~CallbackTarget() = default;
    // What entries compare by: the target object itself unless a target stands for another one.
    virtual const void* Identity() const { return this; }
};

// The target behind every callback made from a script function: the function, the table bound as
// its first argument (or none), and the entry operation callbacks are bound to.
class LuaBridgeBase : public CallbackTarget {
public:
    explicit LuaBridgeBase(LuaFunctionPtr func) : func(std::move(func)) {}
    LuaBridgeBase(LuaFunctionPtr func, LuaTablePtr self)
        : func(std::move(func)), self(std::move(self)), withSelf(true) {}

    const LuaFunctionPtr func;
    const LuaTablePtr self;
    // The entry operation (Call or CallWithSelf of the concrete bridge) and the signature it has.
    const void* method = nullptr;
    const std::type_info* signature = nullptr;
    const bool withSelf = false;

    // Same function and same self (two missing selves are the same), and the function still held.
    bool Equals(const LuaBridgeBase& other) const {
        return !IsNone(func) && func == other.func && self == other.self;
    }
    // A bridge whose function and self are both released is none.
    bool IsNoneBridge() const { return IsNone(func) && IsNone(self); }

    // Keys of the live-bridge table: the function's reference, or (function << 32) | self.
    static std::int64_t Key(const LuaFunction& func) { return static_cast<std::int64_t>(func.Ref()); }
    static std::int64_t Key(const LuaFunction& func, const LuaTable* self) {
        int selfRef = self ? self->Ref() : 0;
        return (static_cast<std::int64_t>(func.Ref()) << 32) | (selfRef < 1 ? 0 : selfRef);
    }
};

using CreateHook = CallbackPtr (*)(LuaFunctionPtr func, LuaTablePtr self, bool withSelf);
using CheckHook = bool (*)(lua_State* L, int idx);
using PushHook = void (*)(lua_State* L, const CallbackPtr& callback);

// One per callback type, for the life of the process. The runtime fills the operations; the
// callback factory of the bindings fills the hooks when it registers the type.
struct CallbackType {
    TypeId id = nullptr;
    const char* key = "";         // "Zor_AppRoot_OnInitCallback"
    const char* displayName = ""; // "Zor.AppRoot.OnInitCallback"
    const std::type_info* signature = nullptr;

    CreateHook create = nullptr;
    CheckHook check = nullptr;
    PushHook push = nullptr;

    // A new callback of this type with the one entry (bridge, bridge->method); only for bridges
    // whose signature is this type's.
    CallbackPtr (*bindBridge)(std::shared_ptr<LuaBridgeBase> bridge) = nullptr;
};

class CallbackBase {
public:
    virtual ~CallbackBase() = default;
    virtual const CallbackType& Type() const = 0;
    virtual std::size_t Count() const = 0;
    virtual CallbackTarget* TargetAt(std::size_t i) const = 0;
    virtual std::shared_ptr<CallbackTarget> SharedTargetAt(std::size_t i) const = 0;
    virtual const void* MethodAt(std::size_t i) const = 0;
    // This list without entry i (null when nothing is left).
    virtual CallbackPtr Without(std::size_t i) const = 0;
    // This list followed by `other`'s entries (same type).
    virtual CallbackPtr Combined(const CallbackBase& other) const = 0;

    CallbackTarget* Target() const { return Count() ? TargetAt(Count() - 1) : nullptr; }
    LuaBridgeBase* BridgeAt(std::size_t i) const { return dynamic_cast<LuaBridgeBase*>(TargetAt(i)); }
    bool EntryEquals(std::size_t i, const CallbackBase& other, std::size_t j) const;
    // Equal entry lists.
    bool Equals(const CallbackBase& other) const;
};

// Callback of `type` for a script function, reusing the function's live bridge: none (or a released
// function) gives the type's shared no-op. Raises "Delegate {0} not register" when the type has no
// create hook.
CallbackPtr ConvertFunction(const CallbackType& type, LuaFunctionPtr func, LuaTablePtr self, bool withSelf);
// The ordinary chain removal: the last occurrence of `callback`'s entry list (null when empty).
CallbackPtr RemoveList(const CallbackPtr& chain, const CallbackBase& callback);
// Removal of one bridged entry (the first whose bridge equals the callback's), deferring the
// release of its function and self; other targets use RemoveList.
CallbackPtr RemoveCallback(const CallbackPtr& chain, const CallbackBase& callback);
// Releases one hold of the function of every entry whose target is a bridge (none: nothing).
void ReleaseBridgedFunctions(const CallbackBase* callback);
// The callback in a callback userdata at idx (null when it is none).
const CallbackBase* ToCallback(lua_State* L, int idx, CallbackPtr* out = nullptr);
// Pushes a callback as a host object (nil for none).
void PushCallbackObject(lua_State* L, const CallbackPtr& callback);

namespace detail {
int CreateCallbackMetatable(lua_State* L);
} // namespace detail

} // namespace script
