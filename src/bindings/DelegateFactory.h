#pragma once
// The callback bridge: turns script functions into host callbacks of the registered types and
// gives the script runtime, per type, the hooks it creates, checks and pushes callbacks with.
//
// Per type of the table (TypeKey e.g. Zor_AppRoot_OnInitCallback) there are the creator
// TypeKey(func, self, withSelf), the checker Check_TypeKey, the pusher Push_TypeKey and the bridge
// class TypeKey_Event (Bridge<Tag>), whose entry operations Call and CallWithSelf run the function
// with the callback's parameters (CallWithSelf passes the bound table first).
//
// Bridges are reused: a function (or function and self) that already has a live bridge of the
// same signature gets a new callback bound to that bridge. A bridge of another signature, or one
// found under a reused registry number for another function, is never handed out; a fresh bridge
// is made instead. A type's shared no-op callback does nothing and returns the result's default.
#include "bindings/Callbacks.h"
#include "script/ByteBuffer.h"
#include "script/CallbackBase.h"
#include "script/EngineObjects.h"
#include "script/LuaCall.h"
#include "script/ValueForms.h"

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Zor {

namespace detail {

template <typename T> void PushParam(lua_State* L, const T& value) {
    script::Stack<std::remove_cvref_t<T>>::Push(L, value);
}
// A buffer handed to a script callback is exactly its first Length bytes.
inline void PushParam(lua_State* L, const Zor::LuaByteBuffer& value) {
    script::PushByteBufferLength(L, value);
}

template <typename Tag, typename Sig = typename Tag::Signature> struct BridgeCalls;

template <typename Tag, typename R, typename... A> struct BridgeCalls<Tag, R(A...)> {
    static R Call(script::CallbackTarget* target, A... args) {
        return Run(*static_cast<script::LuaBridgeBase*>(target), false, args...);
    }
    static R CallWithSelf(script::CallbackTarget* target, A... args) {
        return Run(*static_cast<script::LuaBridgeBase*>(target), true, args...);
    }
    static R Run(const script::LuaBridgeBase& bridge, bool withSelf, const A&... args) {
        if constexpr (sizeof...(A) == 0 && std::is_void_v<R>) {
            if (!withSelf) {
                script::Call(*bridge.func);
                return;
            }
        }
        script::LuaCall call(*bridge.func);
        if (withSelf) {
            call.Push(bridge.self);
        }
        (PushParam(call.L(), args), ...);
        call.PCall();
        if constexpr (!std::is_void_v<R>) {
            return call.Check<std::remove_cvref_t<R>>();
        }
    }
    static R Nothing(script::CallbackTarget*, A...) {
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }
};

} // namespace detail

class DelegateFactory {
public:
    using DelegateCreate = script::CreateHook;

    // The bridge class of a callback type (TypeKey_Event).
    template <typename Tag> class Bridge final : public script::LuaBridgeBase {
    public:
        using LuaBridgeBase::LuaBridgeBase;
        using Calls = detail::BridgeCalls<Tag>;
    };

    // Runs Register; the script host calls it once, after LuaBinder::Bind.
    static void Init();
    // Clears and fills the registry, then the create, check and push hooks of every type, each
    // pass in registry order.
    static void Register();

    // A callback of the type for a script function (reusing its bridge); none gives the type's
    // shared no-op. "Delegate {0} not register" for a type outside the registry.
    static script::CallbackPtr CreateDelegate(const script::CallbackType& type, script::LuaFunctionPtr func);
    template <typename Tag> static script::Callback<Tag> CreateDelegate(script::LuaFunctionPtr func) {
        return script::Callback<Tag>::FromErased(
            CreateDelegate(script::CallbackTypeOf<Tag>(), std::move(func)));
    }
    // Removes the first entry whose bridge equals the callback's (deferring the release of its
    // function and self), or the callback by the ordinary chain removal when it has no bridge.
    static script::CallbackPtr RemoveDelegate(const script::CallbackPtr& chain,
                                              const script::CallbackBase& callback);

    // The registered types in registry order.
    static const std::vector<const script::CallbackType*>& Types();
    static bool IsRegistered(const script::CallbackType& type);

    // The type's shared no-op, made on first use and kept for the life of the process.
    template <typename Tag> static const script::Callback<Tag>& Noop() {
        static const script::Callback<Tag> noop = script::Callback<Tag>::Single(
            std::make_shared<script::CallbackTarget>(), &detail::BridgeCalls<Tag>::Nothing);
        return noop;
    }

    // The creator of a type: none gives the shared no-op; otherwise a new bridge bound to Call
    // (or to CallWithSelf when withSelf is set).
    template <typename Tag>
    static script::CallbackPtr Create(script::LuaFunctionPtr func, script::LuaTablePtr self, bool withSelf) {
        if (script::IsNone(func)) {
            return Noop<Tag>().Erased();
        }
        using Calls = detail::BridgeCalls<Tag>;
        auto bridge = withSelf ? std::make_shared<Bridge<Tag>>(std::move(func), std::move(self))
                               : std::make_shared<Bridge<Tag>>(std::move(func));
        auto method = withSelf ? &Calls::CallWithSelf : &Calls::Call;
        bridge->method = reinterpret_cast<const void*>(method);
        bridge->signature = &typeid(typename Tag::Signature);
        return script::Callback<Tag>::Single(std::move(bridge), method).Erased();
    }
    // Nil, a function, or a callback of exactly this type.
    template <typename Tag> static bool Check(lua_State* L, int pos) {
        return script::Stack<script::Callback<Tag>>::DefaultTest(L, pos);
    }
    template <typename Tag> static void Push(lua_State* L, const script::CallbackPtr& callback) {
        script::PushCallbackObject(L, callback);
    }

#define ZOR_FACTORY_MEMBERS(Pos, Key, Name, Path, R, ...)                                                    \
    using Key##_Event = Bridge<Callbacks::Name##_Tag>;                                                       \
    static script::CallbackPtr Key(script::LuaFunctionPtr func, script::LuaTablePtr self, bool withSelf) {   \
        return Create<Callbacks::Name##_Tag>(std::move(func), std::move(self), withSelf);                    \
    }                                                                                                        \
    static bool Check_##Key(lua_State* L, int pos) {                                                         \
        return Check<Callbacks::Name##_Tag>(L, pos);                                                         \
    }                                                                                                        \
    static void Push_##Key(lua_State* L, const script::CallbackPtr& callback) {                              \
        Push<Callbacks::Name##_Tag>(L, callback);                                                            \
    }
    ZOR_CALLBACK_TABLE(ZOR_FACTORY_MEMBERS)
#undef ZOR_FACTORY_MEMBERS
};

} // namespace Zor
