#pragma once
// A script value held by host code: the runtime's "any".
//
// Numbers, strings and booleans are copied; functions and tables are held through handles; host
// values (objects, callbacks, enum values) through a copy of their box, so pushing one back gives
// the scripts the same userdata while that one lives. 64-bit integers keep their exact value.
#include "script/HostBox.h"
#include "script/LuaHandle.h"

#include <lua.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace script {

// A host value as the scripts see it (a copy of its box).
struct HostRef {
    BoxKind kind = BoxKind::Owned;
    TypeId type = nullptr;
    std::shared_ptr<void> keep;
    void* ptr = nullptr;
    long long enumValue = 0;
};

class LuaValue {
public:
    enum class Kind { Nil, Boolean, Number, String, Function, Table, Host, Int64, UInt64 };

    LuaValue() = default;
    LuaValue(bool b) : v_(b) {}
    LuaValue(double d) : v_(d) {}
    LuaValue(int i) : v_(static_cast<double>(i)) {}
    LuaValue(std::string s) : v_(std::move(s)) {}
    LuaValue(const char* s) : v_(std::string(s)) {}
    LuaValue(LuaFunctionPtr f) : v_(std::move(f)) {}
    LuaValue(LuaTablePtr t) : v_(std::move(t)) {}
    LuaValue(HostRef h) : v_(std::move(h)) {}
    static LuaValue Int64(std::int64_t v) { return LuaValue(V(std::in_place_index<7>, v)); }
    static LuaValue UInt64(std::uint64_t v) { return LuaValue(V(std::in_place_index<8>, v)); }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool IsNil() const { return kind() == Kind::Nil; }
    bool AsBool() const { return std::get<bool>(v_); }
    double AsNumber() const { return std::get<double>(v_); }
    const std::string& AsString() const { return std::get<std::string>(v_); }
    const LuaFunctionPtr& AsFunction() const { return std::get<LuaFunctionPtr>(v_); }
    const LuaTablePtr& AsTable() const { return std::get<LuaTablePtr>(v_); }
    const HostRef& AsHost() const { return std::get<HostRef>(v_); }
    std::int64_t AsInt64() const { return std::get<7>(v_); }
    std::uint64_t AsUInt64() const { return std::get<8>(v_); }

    // Reads any value (functions and tables get a handle and a hold).
    static LuaValue Read(lua_State* L, int idx);
    // Pushes the value's own script form.
    void Push(lua_State* L) const;

private:
    using V = std::variant<std::monostate, bool, double, std::string, LuaFunctionPtr, LuaTablePtr, HostRef,
                           std::int64_t, std::uint64_t>;
    explicit LuaValue(V v) : v_(std::move(v)) {}
    V v_;
};

// The remaining arguments of a method whose last parameter is a trailing list.
using LuaParams = std::vector<LuaValue>;

} // namespace script
