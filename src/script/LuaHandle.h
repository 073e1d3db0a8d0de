#pragma once
// Host-side handles to script functions and tables.
//
// A handle owns one registry reference to its value and counts holds on it:
// - reading the same function (or table) from the stack while it is held gives the same handle
//   object with the same reference, and adds one hold;
// - Release() drops one hold; the last one frees the reference, after which the handle is
//   released: IsAlive() is false, Ref() is LUA_NOREF and IsNone() is true;
// - the reference is also freed when the last std::shared_ptr to the handle goes away, so a
//   handle forgotten by host code never pins its value;
// - after the state is disposed every handle reads as released and is still safe to release.
#include <lua.hpp>

#include <memory>

namespace script {

class LuaState;

namespace detail {
// Shared by a state and its handles; cleared when the state is disposed.
struct StateLink {
    LuaState* state = nullptr;
};
} // namespace detail

class LuaHandle {
public:
    LuaHandle(std::shared_ptr<detail::StateLink> link, int ref) : link_(std::move(link)), ref_(ref) {}
    virtual ~LuaHandle();
    LuaHandle(const LuaHandle&) = delete;
    LuaHandle& operator=(const LuaHandle&) = delete;

    int Ref() const { return IsAlive() ? ref_ : LUA_NOREF; }
    int Holds() const { return IsAlive() ? holds_ : 0; }
    bool IsAlive() const { return ref_ > 0 && link_->state != nullptr; }
    // The owning state; null after it was disposed.
    LuaState* State() const { return link_->state; }

    void AddHold() { ++holds_; }
    void Release();

    // Pushes the value; a released handle pushes nil.
    void Push(lua_State* L) const;

private:
    void Free();

    std::shared_ptr<detail::StateLink> link_;
    int ref_;
    int holds_ = 1;
};

class LuaFunction;
class LuaTable;
using LuaFunctionPtr = std::shared_ptr<LuaFunction>;
using LuaTablePtr = std::shared_ptr<LuaTable>;

// "None": no handle, or a released one.
inline bool IsNone(const LuaHandle* h) {
    return h == nullptr || !h->IsAlive();
}
template <typename H> bool IsNone(const std::shared_ptr<H>& h) {
    return IsNone(h.get());
}

// A script function; LuaCall (LuaCall.h) calls it.
class LuaFunction final : public LuaHandle {
public:
    using LuaHandle::LuaHandle;
};

class LuaTable final : public LuaHandle {
public:
    using LuaHandle::LuaHandle;
};

} // namespace script
