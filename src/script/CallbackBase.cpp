#include "script/CallbackBase.h"

#include "script/Guard.h"
#include "script/HostBox.h"
#include "script/LuaException.h"
#include "script/LuaState.h"
#include "script/Objects.h"

#include "engine/core/Format.h"

namespace script {

bool CallbackBase::EntryEquals(std::size_t i, const CallbackBase& other, std::size_t j) const {
    if (MethodAt(i) != other.MethodAt(j)) {
        return false;
    }
    CallbackTarget* a = TargetAt(i);
    CallbackTarget* b = other.TargetAt(j);
    if (a == b) {
        return true;
    }
    auto* ba = dynamic_cast<LuaBridgeBase*>(a);
    auto* bb = dynamic_cast<LuaBridgeBase*>(b);
    if (ba && bb) {
        return ba->Equals(*bb);
    }
    return a && b && a->Identity() == b->Identity();
}

bool CallbackBase::Equals(const CallbackBase& other) const {
    if (&Type() != &other.Type() || Count() != other.Count()) {
        return false;
    }
    for (std::size_t i = 0; i < Count(); ++i) {
        if (!EntryEquals(i, other, i)) {
            return false;
        }
    }
    return true;
}

CallbackPtr ConvertFunction(const CallbackType& type, LuaFunctionPtr func, LuaTablePtr self, bool withSelf) {
    if (!type.create) {
        throw LuaScriptException(engine::Format("Delegate {0} not register", type.displayName), "");
    }
    if (IsNone(func)) {
        return type.create(nullptr, nullptr, withSelf);
    }
    LuaState* state = func->State();
    std::int64_t key = withSelf ? LuaBridgeBase::Key(*func, self.get()) : LuaBridgeBase::Key(*func);
    if (auto bridge = state->FindBridge(key)) {
        // Only the same, still held function (and self) counts: a freed reference number may have
        // been given to another function since. A bridge of another signature is not reused.
        bool same = bridge->func == func && !IsNone(func) && bridge->withSelf == withSelf &&
                    (!withSelf || bridge->self == self);
        if (same && bridge->signature == type.signature) {
            return type.bindBridge(std::move(bridge));
        }
    }
    CallbackPtr callback = type.create(func, self, withSelf);
    if (callback && callback->Count() == 1) {
        if (auto bridge = std::dynamic_pointer_cast<LuaBridgeBase>(callback->SharedTargetAt(0))) {
            state->RecordBridge(key, bridge);
        }
    }
    return callback;
}

CallbackPtr RemoveList(const CallbackPtr& chain, const CallbackBase& callback) {
    if (!chain) {
        return nullptr;
    }
    std::size_t n = chain->Count();
    std::size_t m = callback.Count();
    if (m == 0 || m > n) {
        return chain;
    }
    for (std::size_t start = n - m + 1; start-- > 0;) {
        bool match = true;
        for (std::size_t k = 0; k < m && match; ++k) {
            match = chain->EntryEquals(start + k, callback, k);
        }
        if (match) {
            CallbackPtr rest = chain;
            for (std::size_t k = 0; k < m && rest; ++k) {
                rest = rest->Without(start);
            }
            return rest;
        }
    }
    return chain;
}

CallbackPtr RemoveCallback(const CallbackPtr& chain, const CallbackBase& callback) {
    auto* bridge = dynamic_cast<LuaBridgeBase*>(callback.Target());
    if (!bridge) {
        return RemoveList(chain, callback);
    }
    if (!chain) {
        return nullptr;
    }
    for (std::size_t i = 0; i < chain->Count(); ++i) {
        LuaBridgeBase* entry = chain->BridgeAt(i);
        if (entry && entry->Equals(*bridge)) {
            if (LuaState* state = bridge->func->State()) {
                state->DeferRelease(entry->func);
                state->DeferRelease(entry->self);
            }
            return chain->Without(i);
        }
    }
    return chain;
}

void ReleaseBridgedFunctions(const CallbackBase* callback) {
    if (!callback) {
        return;
    }
    for (std::size_t i = 0; i < callback->Count(); ++i) {
        if (LuaBridgeBase* bridge = callback->BridgeAt(i); bridge && bridge->func) {
            bridge->func->Release();
        }
    }
}

const CallbackBase* ToCallback(lua_State* L, int idx, CallbackPtr* out) {
    HostBox* box = ToBox(L, idx);
    if (!box || box->kind != BoxKind::Callback) {
        return nullptr;
    }
    if (out) {
        *out = std::static_pointer_cast<const CallbackBase>(box->keep);
    }
    return static_cast<const CallbackBase*>(box->ptr);
}

void PushCallbackObject(lua_State* L, const CallbackPtr& callback) {
    if (!callback) {
        lua_pushnil(L);
        return;
    }
    HostBox box;
    box.kind = BoxKind::Callback;
    box.type = callback->Type().id;
    box.ptr = const_cast<CallbackBase*>(callback.get());
    box.keep = std::shared_ptr<void>(callback, box.ptr);
    const void* identity = callback.get();
    PushBox(L, std::move(box), identity);
}

namespace {

// The callback operand of a metamethod and its type.
CallbackPtr Operand(lua_State* L, int idx) {
    CallbackPtr p;
    if (!ToCallback(L, idx, &p)) {
        ThrowArgError(L, idx, "callback");
    }
    return p;
}

// Pushes a result of `type` through the type's own push hook when it has one.
void PushAs(lua_State* L, const CallbackType& type, const CallbackPtr& cb) {
    if (type.push) {
        type.push(L, cb);
    } else {
        PushCallbackObject(L, cb);
    }
}

// cb + f, cb + cb2: the combined chain.
int Add(lua_State* L) {
    return Guard(L, [L] {
        CallbackPtr a = Operand(L, 1);
        const CallbackType& type = a->Type();
        CallbackPtr b;
        if (lua_isfunction(L, 2)) {
            b = ConvertFunction(type, LuaState::From(L)->ReadFunction(2), nullptr, false);
        } else if (!ToCallback(L, 2, &b) || &b->Type() != &type) {
            ThrowArgError(L, 2, std::string("function or ") + type.displayName);
        }
        CallbackPtr sum = b ? a->Combined(*b) : a;
        PushAs(L, type, sum);
        return 1;
    });
}

// cb - x: x a callback, or a function converted to the chain's type; removes one bridged entry.
int Sub(lua_State* L) {
    return Guard(L, [L] {
        CallbackPtr a = Operand(L, 1);
        const CallbackType& type = a->Type();
        CallbackPtr b;
        if (lua_isfunction(L, 2)) {
            b = ConvertFunction(type, LuaState::From(L)->ReadFunction(2), nullptr, false);
        } else if (!ToCallback(L, 2, &b)) {
            ThrowArgError(L, 2, std::string("function or ") + type.displayName);
        }
        CallbackPtr rest = b ? RemoveCallback(a, *b) : a;
        PushAs(L, type, rest);
        return 1;
    });
}

int Eq(lua_State* L) {
    const CallbackBase* a = ToCallback(L, 1);
    const CallbackBase* b = ToCallback(L, 2);
    lua_pushboolean(L, a && b && a->Equals(*b));
    return 1;
}

int ToString(lua_State* L) {
    const CallbackBase* a = ToCallback(L, 1);
    lua_pushstring(L, a ? a->Type().displayName : "callback");
    return 1;
}

} // namespace

int detail::CreateCallbackMetatable(lua_State* L) {
    lua_newtable(L);
    const luaL_Reg meta[] = {{"__add", &Add},
                             {"__sub", &Sub},
                             {"__eq", &Eq},
                             {"__tostring", &ToString},
                             {"__gc", &LuaState::CollectBox},
                             {nullptr, nullptr}};
    luaL_register(L, nullptr, meta);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

} // namespace script
