#pragma once
// Typed callbacks: one C++ type per callback type.
//
// A tag names the callback type and its signature:
//   struct OnConnectTag {
//       using Signature = void(int connectionId);
//       static constexpr const char* kKey = "Zor_OnConnectCallback";
//       static constexpr const char* kName = "Zor.OnConnectCallback";
//   };
//   using OnConnectCallback = script::Callback<OnConnectTag>;
//
// Callback<Tag> is a value: empty (none) or a shared, immutable invocation list. Calling it runs
// the entries in order and returns the last result; an exception stops the rest. Calling none
// does nothing and returns the result type's default. + appends, - removes (the ordinary chain
// removal; RemoveCallback is the bridge-aware one that scripts' - uses).
#include "engine/core/Object.h"
#include "script/CallbackBase.h"
#include "script/LuaState.h"
#include "script/Objects.h"
#include "script/Stack.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace script {

template <typename Sig> struct Signature;
template <typename R, typename... A> struct Signature<R(A...)> {
    using Result = R;
    using Method = R (*)(CallbackTarget*, A...);
    using Function = std::function<R(A...)>;
    static constexpr std::size_t kArity = sizeof...(A);
};

template <typename Tag> const CallbackType& CallbackTypeOf();
template <typename Tag> CallbackType& MutableCallbackTypeOf();

template <typename Tag, typename Sig = typename Tag::Signature> class Callback;

namespace detail {

template <typename R, typename... A> struct EntryOf {
    std::shared_ptr<CallbackTarget> target;
    R (*method)(CallbackTarget*, A...);
};

// Holds a host function as a target.
template <typename R, typename... A> class FunctionTarget final : public CallbackTarget {
public:
    explicit FunctionTarget(std::function<R(A...)> fn) : fn(std::move(fn)) {}
    static R Invoke(CallbackTarget* target, A... args) {
        return static_cast<FunctionTarget*>(target)->fn(std::forward<A>(args)...);
    }
    std::function<R(A...)> fn;
};

// A member function of an engine object as a target. The target holds the object's life record, not
// the object: once the object is destroyed the entry does nothing (and returns the default).
// Entries of the same object and method compare equal, so a component can remove what it added.
template <typename C, auto M, typename R, typename... A> class ObjectTarget final : public CallbackTarget {
public:
    explicit ObjectTarget(C* object) : life_(object->Life()) {}
    const void* Identity() const override { return life_.get(); }
    static R Invoke(CallbackTarget* target, A... args) {
        auto* self = static_cast<ObjectTarget*>(target);
        if (engine::Object* object = self->life_->object) {
            return (static_cast<C*>(object)->*M)(std::forward<A>(args)...);
        }
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }

private:
    std::shared_ptr<engine::detail::ObjectLife> life_;
};

} // namespace detail

template <typename Tag, typename R, typename... A> class Callback<Tag, R(A...)> {
public:
    using Result = R;
    using Method = R (*)(CallbackTarget*, A...);
    using Entry = detail::EntryOf<R, A...>;

    class List final : public CallbackBase {
    public:
        explicit List(std::vector<Entry> entries) : entries(std::move(entries)) {}
        const CallbackType& Type() const override { return CallbackTypeOf<Tag>(); }
        std::size_t Count() const override { return entries.size(); }
        CallbackTarget* TargetAt(std::size_t i) const override { return entries[i].target.get(); }
        std::shared_ptr<CallbackTarget> SharedTargetAt(std::size_t i) const override {
            return entries[i].target;
        }
        const void* MethodAt(std::size_t i) const override {
            return reinterpret_cast<const void*>(entries[i].method);
        }
        CallbackPtr Without(std::size_t i) const override {
            if (entries.size() <= 1) {
                return nullptr;
            }
            std::vector<Entry> rest = entries;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            return std::make_shared<const List>(std::move(rest));
        }
        CallbackPtr Combined(const CallbackBase& other) const override {
            std::vector<Entry> all = entries;
            const auto& more = static_cast<const List&>(other).entries;
            all.insert(all.end(), more.begin(), more.end());
            return std::make_shared<const List>(std::move(all));
        }
        const std::vector<Entry> entries;
    };

    Callback() = default;
    Callback(std::nullptr_t) {}
    explicit Callback(std::shared_ptr<const List> list) : list_(std::move(list)) {}

    // The callback held by a type-erased pointer of this type (none for null or another type).
    static Callback FromErased(const CallbackPtr& p) {
        if (!p || &p->Type() != &CallbackTypeOf<Tag>()) {
            return {};
        }
        return Callback(std::static_pointer_cast<const List>(p));
    }
    // One entry with a host function as its target.
    static Callback FromFunction(std::function<R(A...)> fn) {
        using T = detail::FunctionTarget<R, A...>;
        return Single(std::make_shared<T>(std::move(fn)), &T::Invoke);
    }
    // One entry calling a member function of an engine object while the object lives.
    template <auto M, typename C> static Callback Bind(C* object) {
        using T = detail::ObjectTarget<C, M, R, A...>;
        return Single(std::make_shared<T>(object), &T::Invoke);
    }
    static Callback Single(std::shared_ptr<CallbackTarget> target, Method method) {
        return Callback(std::make_shared<const List>(std::vector<Entry>{Entry{std::move(target), method}}));
    }

    R operator()(A... args) const {
        if constexpr (std::is_void_v<R>) {
            if (list_) {
                for (const Entry& e : list_->entries) {
                    e.method(e.target.get(), args...);
                }
            }
        } else {
            R result{};
            if (list_) {
                for (const Entry& e : list_->entries) {
                    result = e.method(e.target.get(), args...);
                }
            }
            return result;
        }
    }

    explicit operator bool() const { return list_ != nullptr; }
    bool IsNone() const { return list_ == nullptr; }
    CallbackTarget* Target() const { return list_ ? list_->Target() : nullptr; }
    Method MethodOf() const { return list_ ? list_->entries.back().method : nullptr; }
    const std::shared_ptr<const List>& list() const { return list_; }
    CallbackPtr Erased() const { return list_; }
    std::size_t Count() const { return list_ ? list_->Count() : 0; }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (!a.list_ || !b.list_) {
            return a.list_ == b.list_;
        }
        return a.list_->Equals(*b.list_);
    }
    friend Callback operator+(const Callback& a, const Callback& b) {
        if (!a.list_) {
            return b;
        }
        if (!b.list_) {
            return a;
        }
        return Callback(std::static_pointer_cast<const List>(a.list_->Combined(*b.list_)));
    }
    friend Callback operator-(const Callback& a, const Callback& b) {
        if (!a.list_ || !b.list_) {
            return a;
        }
        return FromErased(RemoveList(a.list_, *b.list_));
    }

private:
    std::shared_ptr<const List> list_;
};

template <typename Tag> CallbackType& MutableCallbackTypeOf() {
    using C = Callback<Tag>;
    static CallbackType type = [] {
        CallbackType t;
        t.id = TypeIdOf<Tag>();
        t.key = Tag::kKey;
        t.displayName = Tag::kName;
        t.signature = &typeid(typename Tag::Signature);
        t.bindBridge = [](std::shared_ptr<LuaBridgeBase> bridge) -> CallbackPtr {
            auto method = reinterpret_cast<typename C::Method>(const_cast<void*>(bridge->method));
            return C::Single(std::move(bridge), method).Erased();
        };
        return t;
    }();
    return type;
}

template <typename Tag> const CallbackType& CallbackTypeOf() {
    return MutableCallbackTypeOf<Tag>();
}

// Reads: nil is none; a function goes through the type's conversion (reusing its bridge); a
// callback of exactly this type is taken unchanged; anything else is an argument error.
// Tests use the type's check hook; pushes its push hook (the runtime's own forms before the
// factory has set them).
template <typename Tag> struct Stack<Callback<Tag>> {
    using C = Callback<Tag>;
    static C Read(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) {
            return {};
        }
        if (lua_isfunction(L, idx)) {
            return C::FromErased(
                ConvertFunction(CallbackTypeOf<Tag>(), LuaState::From(L)->ReadFunction(idx), nullptr, false));
        }
        CallbackPtr p;
        if (ToCallback(L, idx, &p) && &p->Type() == &CallbackTypeOf<Tag>()) {
            return C::FromErased(p);
        }
        ThrowArgError(L, idx, CallbackTypeOf<Tag>().displayName);
    }
    static bool Test(lua_State* L, int idx) {
        if (CheckHook check = CallbackTypeOf<Tag>().check) {
            return check(L, idx);
        }
        return DefaultTest(L, idx);
    }
    static bool DefaultTest(lua_State* L, int idx) {
        if (lua_isnil(L, idx) || lua_isfunction(L, idx)) {
            return true;
        }
        HostBox* box = ToBox(L, idx);
        return box && box->kind == BoxKind::Callback && box->type == TypeIdOf<Tag>();
    }
    static void Push(lua_State* L, const C& v) {
        if (PushHook push = CallbackTypeOf<Tag>().push) {
            push(L, v.Erased());
        } else {
            PushCallbackObject(L, v.Erased());
        }
    }
};

} // namespace script
