#pragma once
// The member scheme every script-callable host member follows, as templates driven by the
// declarations in each class's registration (Foo_wrap.cpp):
//
//   Zor::Wrap::Class<ConnectionManager, engine::Behaviour> c(r, "ConnectionManager");
//   c.Method<&ConnectionManager::Close>("Close");
//   c.Overloads<&SendByName, &SendByNameValue, &ConnectionManager::SendMessage>("SendMessage");
//   c.Eq().ToString();
//   c.Var<&ConnectionManager::onConnectCallback>("onConnectCallback");
//
// - Methods: member functions (argument 1 is the instance), free functions whose first parameter
//   is a non-const reference to the class (the same, for members written outside the class) and
//   other free functions (static). The argument count must match, else "no overload for method
//   takes '{0}' arguments" with the actual count; a last parameter of type script::LuaParams takes
//   the remaining arguments and skips the count check.
// - Overload sets, in the order given: the one candidate with the argument count is taken without
//   a type test, several are tried in order by the non-raising type tests of their parameters;
//   otherwise "invalid arguments to method: Zor.<Class>.<Name>".
// - New: the constructor with the argument count, else "invalid arguments to ctor method:
//   Zor.<Class>.New". The new object is owned by its userdata.
// - Variables: instance getters and setters report a nil or destroyed instance as
//   "attempt to index <name> on a nil value" and other failures with their own message.
//   Callback-typed variables: see ReleaseReplaced.
// - Every failure becomes a Lua error in the calling script (script::Guard).
#include "bindings/CallbackConstructor.h"
#include "engine/core/Format.h"
#include "script/ByteBuffer.h"
#include "script/Callback.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "script/Registrar.h"
#include "script/Stack.h"
#include "script/ValueForms.h"

#include <lua.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Zor::Wrap {

template <typename T> using Plain = std::remove_cvref_t<T>;

template <typename... A> struct Ctor {};

// Several results of one call: each element is pushed in turn, and the call returns their count
// (`return Results<bool, Vector2>{{ok, point}};` gives the script `ok, point`).
template <typename... A> struct Results { std::tuple<A...> values; };

namespace detail {

template <typename T> constexpr bool kIsParams = std::is_same_v<Plain<T>, script::LuaParams>;

template <typename T>
constexpr bool kIsSelfParam = std::is_lvalue_reference_v<T>&& std::is_class_v<std::remove_reference_t<T>> &&
                              !std::is_const_v<std::remove_reference_t<T>>;

// What a member function or free function looks like to the scheme.
template <typename R, typename Self, typename... A> struct ShapeOf {
    using Result = R;
    using Class = Self; // void for static functions
    using Args = std::tuple<A...>;
    static constexpr int kInstance = std::is_void_v<Self> ? 0 : 1;
    static constexpr int kArity = static_cast<int>(sizeof...(A));
    static constexpr bool kTrailing = (false || ... || kIsParams<A>);
};

template <typename F> struct Shape;
template <typename R, typename... A> struct Shape<R (*)(A...)> : ShapeOf<R, void, A...> {};
template <typename R, typename S, typename... A>
requires kIsSelfParam<S>
struct Shape<R (*)(S, A...)> : ShapeOf<R, std::remove_reference_t<S>, A...> {
};
template <typename R, typename... A> struct Shape<R (*)(A...) noexcept> : Shape<R (*)(A...)> {};
template <typename R, typename C, typename... A> struct Shape<R (C::*)(A...)> : ShapeOf<R, C, A...> {};
template <typename R, typename C, typename... A> struct Shape<R (C::*)(A...) const> : ShapeOf<R, C, A...> {};
template <typename R, typename C, typename... A>
struct Shape<R (C::*)(A...) noexcept> : ShapeOf<R, C, A...> {};
template <typename R, typename C, typename... A>
struct Shape<R (C::*)(A...) const noexcept> : ShapeOf<R, C, A...> {};

inline script::LuaParams CollectParams(lua_State* L, int from) {
    script::LuaParams params;
    for (int i = from, n = lua_gettop(L); i <= n; ++i) {
        params.push_back(script::LuaValue::Read(L, i));
    }
    return params;
}

template <typename T> decltype(auto) ReadArg(lua_State* L, int idx) {
    if constexpr (kIsParams<T>) {
        return CollectParams(L, idx);
    } else {
        return script::Stack<Plain<T>>::Read(L, idx);
    }
}

template <typename T> bool TestArg(lua_State* L, int idx) {
    if constexpr (kIsParams<T>) {
        return true;
    } else {
        return script::Stack<Plain<T>>::Test(L, idx);
    }
}

template <typename T> struct IsResults : std::false_type {};
template <typename... A> struct IsResults<Results<A...>> : std::true_type {};

// Pushes a call's result; returns how many values it pushed.
template <typename T> int PushResult(lua_State* L, const T& value) {
    if constexpr (IsResults<Plain<T>>::value) {
        std::apply([L](const auto&... each) { (script::Stack<Plain<decltype(each)>>::Push(L, each), ...); },
                   value.values);
        return static_cast<int>(std::tuple_size_v<decltype(value.values)>);
    } else {
        script::Stack<Plain<T>>::Push(L, value);
        return 1;
    }
}

// The instance (argument 1): a nil or destroyed one is an error; another class an argument error.
template <typename C> C& Self(lua_State* L) {
    C* self = script::Stack<C*>::Read(L, 1);
    if (!self) {
        throw std::runtime_error("attempt to call a member of a nil value");
    }
    return *self;
}

template <auto F> constexpr bool Accepts(int n) {
    using S = Shape<decltype(F)>;
    return S::kTrailing ? n >= S::kInstance + S::kArity - 1 : n == S::kInstance + S::kArity;
}

template <auto F, std::size_t... I> bool TestArgs([[maybe_unused]] lua_State* L, std::index_sequence<I...>) {
    using S = Shape<decltype(F)>;
    return (true && ... &&
            TestArg<std::tuple_element_t<I, typename S::Args>>(L, S::kInstance + 1 + static_cast<int>(I)));
}

template <auto F, std::size_t... I> int Invoke(lua_State* L, std::index_sequence<I...>) {
    using S = Shape<decltype(F)>;
    constexpr int base = S::kInstance + 1;
    auto call = [L]() -> decltype(auto) {
        if constexpr (S::kInstance) {
            return std::invoke(
                F, Self<typename S::Class>(L),
                ReadArg<std::tuple_element_t<I, typename S::Args>>(L, base + static_cast<int>(I))...);
        } else {
            return std::invoke(
                F, ReadArg<std::tuple_element_t<I, typename S::Args>>(L, base + static_cast<int>(I))...);
        }
    };
    if constexpr (std::is_void_v<typename S::Result>) {
        call();
        return 0;
    } else {
        return PushResult(L, call());
    }
}

template <auto F> int Invoke(lua_State* L) {
    return Invoke<F>(L, std::make_index_sequence<Shape<decltype(F)>::kArity>{});
}

template <auto F> bool Fits(lua_State* L) {
    return TestArgs<F>(L, std::make_index_sequence<Shape<decltype(F)>::kArity>{});
}

inline const char* UpvalueText(lua_State* L) {
    const char* text = lua_tostring(L, lua_upvalueindex(1));
    return text ? text : "";
}

[[noreturn]] inline void ThrowNilInstance(lua_State* L) {
    throw std::runtime_error(std::string("attempt to index ") + UpvalueText(L) + " on a nil value");
}

template <typename T> struct IsCallback : std::false_type {};
template <typename Tag> struct IsCallback<script::Callback<Tag>> : std::true_type {};

// Variables: what a member pointer, getter or setter, or static variable gives and takes.
template <auto M> struct Member;
template <typename T, typename C, T C::*M> struct Member<M> {
    using Class = C;
    using Value = T;
    static const T& Get(C& self) { return self.*M; }
    static void Set(C& self, T value) { self.*M = std::move(value); }
};
template <typename T, T* M> struct Member<M> {
    using Class = void;
    using Value = T;
    static const T& Get() { return *M; }
    static void Set(T value) { *M = std::move(value); }
};

} // namespace detail

// When a callback-typed variable is assigned: the function of every bridged entry of the old
// value that is not also in the new value loses one hold. (A new value that keeps an old entry,
// as in `obj.cb = obj.cb + f`, keeps that entry's function held; host-made callbacks and the
// shared no-ops have no bridge and release nothing.)
template <typename Tag>
void ReleaseReplaced(const script::Callback<Tag>& old, const script::Callback<Tag>& next) {
    if (!old) {
        return;
    }
    const auto& list = *old.list();
    for (std::size_t i = 0; i < list.Count(); ++i) {
        script::LuaBridgeBase* bridge = list.BridgeAt(i);
        if (!bridge || !bridge->func) {
            continue;
        }
        bool kept = false;
        for (std::size_t j = 0; next && j < next.list()->Count() && !kept; ++j) {
            script::LuaBridgeBase* other = next.list()->BridgeAt(j);
            kept = other && (other == bridge || other->Equals(*bridge));
        }
        if (!kept) {
            bridge->func->Release();
        }
    }
}

template <auto F> int Method(lua_State* L) {
    return script::Guard(L, [L] {
        int n = lua_gettop(L);
        if (!detail::Accepts<F>(n)) {
            throw std::runtime_error(engine::Format("no overload for method takes '{0}' arguments", n));
        }
        return detail::Invoke<F>(L);
    });
}

// Upvalue 1: the member's "invalid arguments to method: ..." text.
template <auto... Fs> int Overloads(lua_State* L) {
    return script::Guard(L, [L] {
        int n = lua_gettop(L);
        int candidates = (0 + ... + (detail::Accepts<Fs>(n) ? 1 : 0));
        int results = -1;
        if (candidates == 1) {
            (void)((detail::Accepts<Fs>(n) && (results = detail::Invoke<Fs>(L), true)) || ...);
        } else if (candidates > 1) {
            (void)((detail::Accepts<Fs>(n) && detail::Fits<Fs>(L) &&
                    (results = detail::Invoke<Fs>(L), true)) ||
                   ...);
        }
        if (results < 0) {
            throw std::runtime_error(detail::UpvalueText(L));
        }
        return results;
    });
}

namespace detail {
template <typename C, typename... A, std::size_t... I>
int Construct(lua_State* L, std::index_sequence<I...>) {
    std::shared_ptr<C> object;
    if constexpr (std::is_constructible_v<C, A...>) {
        object = std::make_shared<C>(ReadArg<A>(L, 1 + static_cast<int>(I))...);
    } else { // an aggregate: not every compiler takes its members in parentheses
        object = std::make_shared<C>(C{ReadArg<A>(L, 1 + static_cast<int>(I))...});
    }
    script::Stack<std::shared_ptr<C>>::Push(L, object);
    return 1;
}
template <typename C, typename... A> bool TryConstruct(lua_State* L, int n, Ctor<A...>, int& results) {
    if (n != static_cast<int>(sizeof...(A))) {
        return false;
    }
    results = Construct<C, A...>(L, std::index_sequence_for<A...>{});
    return true;
}
} // namespace detail

// Upvalue 1: the class's "invalid arguments to ctor method: ..." text.
template <typename C, typename... Ctors> int New(lua_State* L) {
    return script::Guard(L, [L] {
        int n = lua_gettop(L);
        int results = -1;
        (void)(detail::TryConstruct<C>(L, n, Ctors{}, results) || ...);
        if (results < 0) {
            throw std::runtime_error(detail::UpvalueText(L));
        }
        return results;
    });
}

// Getters and setters; upvalue 1 is the variable's name.
template <typename C, typename GetFn> int InstanceGet(lua_State* L, GetFn get) {
    return script::Guard(L, [L, get] {
        if (script::IsNilOrDestroyed(L, 1)) {
            detail::ThrowNilInstance(L);
        }
        detail::PushResult(L, get(detail::Self<C>(L)));
        return 1;
    });
}

template <auto M> int Get(lua_State* L) {
    using Mem = detail::Member<M>;
    if constexpr (std::is_void_v<typename Mem::Class>) {
        return script::Guard(L, [L] {
            detail::PushResult(L, Mem::Get());
            return 1;
        });
    } else {
        return InstanceGet<typename Mem::Class>(L,
                                                [](auto& self) -> decltype(auto) { return Mem::Get(self); });
    }
}

template <auto M> int Set(lua_State* L) {
    using Mem = detail::Member<M>;
    using T = typename Mem::Value;
    if constexpr (std::is_void_v<typename Mem::Class>) {
        return script::Guard(L, [L] {
            Mem::Set(script::Stack<T>::Read(L, 2)); // static callback variables release nothing
            return 0;
        });
    } else {
        return script::Guard(L, [L] {
            if (script::IsNilOrDestroyed(L, 1)) {
                detail::ThrowNilInstance(L);
            }
            auto& self = detail::Self<typename Mem::Class>(L);
            T value = script::Stack<T>::Read(L, 2);
            if constexpr (detail::IsCallback<T>::value) {
                ReleaseReplaced(Mem::Get(self), value);
            }
            Mem::Set(self, std::move(value));
            return 0;
        });
    }
}

// A property through member functions: R (C::*)() const and void (C::*)(V).
template <auto Getter> int PropertyGet(lua_State* L) {
    using S = detail::Shape<decltype(Getter)>;
    return InstanceGet<typename S::Class>(
        L, [](auto& self) -> decltype(auto) { return std::invoke(Getter, self); });
}

template <auto Getter, auto Setter> int PropertySet(lua_State* L) {
    using S = detail::Shape<decltype(Setter)>;
    using T = Plain<std::tuple_element_t<0, typename S::Args>>;
    return script::Guard(L, [L] {
        if (script::IsNilOrDestroyed(L, 1)) {
            detail::ThrowNilInstance(L);
        }
        auto& self = detail::Self<typename S::Class>(L);
        T value = script::Stack<T>::Read(L, 2);
        if constexpr (detail::IsCallback<T>::value && !std::is_null_pointer_v<decltype(Getter)>) {
            ReleaseReplaced(T(std::invoke(Getter, self)), value);
        }
        std::invoke(Setter, self, std::move(value));
        return 0;
    });
}

// IntToEnum(n): n truncated toward zero, as the enum's cached value.
template <typename E> int IntToEnum(lua_State* L) {
    return script::Guard(L, [L] {
        script::Stack<E>::Push(L, static_cast<E>(script::Stack<std::underlying_type_t<E>>::Read(L, 1)));
        return 1;
    });
}

// The registration of one class, in the order of the class's declarations.
template <typename C, typename Base = void> class Class {
public:
    Class(script::Registrar& r, std::string_view name) : r_(r), name_(name) {
        script::ClassOptions options;
        if constexpr (!std::is_void_v<Base>) {
            options.baseId = script::TypeIdOf<Base>();
            if constexpr (!script::EngineClass<C>) {
                options.upcast = [](void* p) -> void* {
                    return static_cast<Base*>(static_cast<C*>(p));
                };
            }
        }
        if constexpr (script::EngineClass<C>) {
            options.engineType = &C::StaticType();
        }
        r_.BeginClass(script::TypeIdOf<C>(), name, options);
    }
    ~Class() { r_.EndClass(); }
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;

    template <auto F> Class& Method(std::string_view name) {
        r_.RegFunction(name, &Wrap::Method<F>);
        return *this;
    }
    template <auto... Fs> Class& Overloads(std::string_view name) {
        r_.RegFunction(name, &Wrap::Overloads<Fs...>,
                       "invalid arguments to method: Zor." + name_ + "." + std::string(name));
        return *this;
    }
    template <typename... Ctors> Class& New() {
        r_.RegFunction("New", &Wrap::New<C, Ctors...>,
                       "invalid arguments to ctor method: Zor." + name_ + ".New");
        return *this;
    }
    // A member written by hand as a lua_CFunction (it must run its body through script::Guard).
    Class& Function(std::string_view name, lua_CFunction fn) {
        r_.RegFunction(name, fn);
        return *this;
    }
    Class& Eq() {
        r_.RegFunction("__eq", &script::EngineObjectEq);
        return *this;
    }
    Class& ToString() {
        r_.RegFunction("__tostring", &script::ToStringMeta);
        return *this;
    }
    // A field (or static variable); read-only when ReadOnly.
    template <auto M> Class& Var(std::string_view name) {
        r_.RegVar(name, &Get<M>, &Set<M>);
        return *this;
    }
    template <auto M> Class& ReadOnlyVar(std::string_view name) {
        r_.RegVar(name, &Get<M>, nullptr);
        return *this;
    }
    template <auto Getter, auto Setter> Class& Property(std::string_view name) {
        r_.RegVar(name, &PropertyGet<Getter>, &PropertySet<Getter, Setter>);
        return *this;
    }
    // A property scripts can set but not read: void (C::*)(V).
    template <auto Setter> Class& WriteOnly(std::string_view name) {
        r_.RegVar(name, nullptr, &PropertySet<nullptr, Setter>);
        return *this;
    }
    template <auto Getter> Class& ReadOnly(std::string_view name) {
        r_.RegVar(name, &PropertyGet<Getter>, nullptr);
        return *this;
    }
    // Static properties through functions R () and void (V).
    template <auto Getter, auto Setter = nullptr> Class& Static(std::string_view name) {
        if constexpr (std::is_same_v<decltype(Setter), std::nullptr_t>) {
            r_.RegVar(name, &StaticGet<Getter>, nullptr);
        } else {
            r_.RegVar(name, &StaticGet<Getter>, &StaticSet<Setter>);
        }
        return *this;
    }
    Class& Constant(std::string_view name, double value) {
        r_.RegConstant(name, value);
        return *this;
    }
    Class& Constant(std::string_view name, std::string_view value) {
        r_.RegConstant(name, value);
        return *this;
    }
    // A nested callback constructor, Zor.<Class>.<Name>(func[, self]).
    template <typename Tag> Class& CallbackConstructor(std::string_view name) {
        r_.RegFunction(name, &ConstructCallback<Tag>);
        return *this;
    }

private:
    template <auto Getter> static int StaticGet(lua_State* L) {
        return script::Guard(L, [L] {
            detail::PushResult(L, Getter());
            return 1;
        });
    }
    template <auto Setter> static int StaticSet(lua_State* L) {
        using S = detail::Shape<decltype(Setter)>;
        using T = Plain<std::tuple_element_t<0, typename S::Args>>;
        return script::Guard(L, [L] {
            Setter(script::Stack<T>::Read(L, 2));
            return 0;
        });
    }

    script::Registrar& r_;
    std::string name_;
};

// The registration of one enum: members in declaration order, then IntToEnum.
template <typename E> class Enum {
public:
    Enum(script::Registrar& r, std::string_view name) : r_(r) { r_.BeginEnum(script::TypeIdOf<E>(), name); }
    ~Enum() {
        r_.RegFunction("IntToEnum", &IntToEnum<E>);
        r_.EndEnum();
    }
    Enum(const Enum&) = delete;
    Enum& operator=(const Enum&) = delete;
    Enum& Member(std::string_view name, E value) {
        r_.EnumMember(name, static_cast<long long>(value));
        return *this;
    }

private:
    script::Registrar& r_;
};

} // namespace Zor::Wrap
