#include "luamods/protobuf/ProtoCodec.h"

#include <google/protobuf/descriptor.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Zor::luamods {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumValueDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

constexpr std::int64_t kExactLimit = std::int64_t(1) << 53; // the largest run of integers a double holds

[[noreturn]] void Fail(lua_State* L, const FieldDescriptor* f, const char* what) {
    luaL_error(L, "protobuf_c: field '%s' of '%s': %s", f->name().c_str(),
               f->containing_type()->full_name().c_str(), what);
    __builtin_unreachable(); // luaL_error raises
}

// Nesting is bounded: a table that contains itself must end in an error, not a stack overflow.
constexpr int kMaxDepth = 64;
thread_local int t_depth = 0;

struct DepthGuard {
    explicit DepthGuard(lua_State* L) {
        if (++t_depth > kMaxDepth) {
            --t_depth;
            luaL_error(L, "protobuf_c: messages nested deeper than %d levels", kMaxDepth);
        }
        luaL_checkstack(L, 8, "protobuf_c: messages nested too deeply");
    }
    ~DepthGuard() { --t_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

template <typename T> T ToInteger(lua_State* L, int idx, const FieldDescriptor* f) {
    if (lua_type(L, idx) == LUA_TNUMBER) {
        double d = lua_tonumber(L, idx);
        if (std::floor(d) != d)
            Fail(L, f, "expects an integer");
        // The bounds of T as doubles; the upper one is exclusive (2^63, 2^64 and 2^31 are exact).
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double hi = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        if (d < lo || d >= hi)
            Fail(L, f, "integer out of range");
        return static_cast<T>(d);
    }
    if (lua_type(L, idx) == LUA_TSTRING) {
        std::size_t len = 0;
        const char* s = lua_tolstring(L, idx, &len);
        T v{};
        auto [end, ec] = std::from_chars(s, s + len, v);
        if (len == 0 || ec != std::errc() || end != s + len)
            Fail(L, f, "expects an integer or its decimal text");
        return v;
    }
    Fail(L, f, "expects an integer");
}

double ToDouble(lua_State* L, int idx, const FieldDescriptor* f) {
    if (lua_type(L, idx) != LUA_TNUMBER)
        Fail(L, f, "expects a number");
    return lua_tonumber(L, idx);
}

const EnumValueDescriptor* ToEnum(lua_State* L, int idx, const FieldDescriptor* f, int* unknownNumber) {
    if (lua_type(L, idx) == LUA_TSTRING) {
        const EnumValueDescriptor* v = f->enum_type()->FindValueByName(lua_tostring(L, idx));
        if (!v)
            luaL_error(L, "protobuf_c: field '%s' of '%s': enum '%s' has no value '%s'", f->name().c_str(),
                       f->containing_type()->full_name().c_str(), f->enum_type()->full_name().c_str(),
                       lua_tostring(L, idx));
        return v;
    }
    int number = ToInteger<std::int32_t>(L, idx, f);
    const EnumValueDescriptor* v = f->enum_type()->FindValueByNumber(number);
    if (!v) {
        if (f->enum_type()->file()->syntax() == google::protobuf::FileDescriptor::SYNTAX_PROTO2)
            Fail(L, f, "the number is not a value of the enum");
        *unknownNumber = number;
    }
    return v;
}

void SetScalar(lua_State* L, int idx, Message& m, const FieldDescriptor* f) {
    const Reflection* r = m.GetReflection();
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: {
        auto v = ToInteger<std::int32_t>(L, idx, f);
        rep ? r->AddInt32(&m, f, v) : r->SetInt32(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_INT64: {
        auto v = ToInteger<std::int64_t>(L, idx, f);
        rep ? r->AddInt64(&m, f, v) : r->SetInt64(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_UINT32: {
        auto v = ToInteger<std::uint32_t>(L, idx, f);
        rep ? r->AddUInt32(&m, f, v) : r->SetUInt32(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_UINT64: {
        auto v = ToInteger<std::uint64_t>(L, idx, f);
        rep ? r->AddUInt64(&m, f, v) : r->SetUInt64(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_DOUBLE: {
        double v = ToDouble(L, idx, f);
        rep ? r->AddDouble(&m, f, v) : r->SetDouble(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_FLOAT: {
        float v = static_cast<float>(ToDouble(L, idx, f));
        rep ? r->AddFloat(&m, f, v) : r->SetFloat(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_BOOL: {
        if (lua_type(L, idx) != LUA_TBOOLEAN)
            Fail(L, f, "expects a boolean");
        bool v = lua_toboolean(L, idx) != 0;
        rep ? r->AddBool(&m, f, v) : r->SetBool(&m, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
        if (lua_type(L, idx) != LUA_TSTRING)
            Fail(L, f, "expects a string");
        std::size_t len = 0;
        const char* s = lua_tolstring(L, idx, &len);
        std::string v(s, len);
        rep ? r->AddString(&m, f, std::move(v)) : r->SetString(&m, f, std::move(v));
        break;
    }
    case FieldDescriptor::CPPTYPE_ENUM: {
        int unknown = 0;
        const EnumValueDescriptor* v = ToEnum(L, idx, f, &unknown);
        if (v)
            rep ? r->AddEnum(&m, f, v) : r->SetEnum(&m, f, v);
        else
            rep ? r->AddEnumValue(&m, f, unknown) : r->SetEnumValue(&m, f, unknown);
        break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        if (lua_type(L, idx) != LUA_TTABLE)
            Fail(L, f, "expects a table");
        Message* sub = rep ? r->AddMessage(&m, f) : r->MutableMessage(&m, f);
        ProtoCodec::Encode(L, idx, *sub);
        break;
    }
    }
}

void PushInt64(lua_State* L, std::int64_t v) {
    if (v >= -kExactLimit && v <= kExactLimit)
        lua_pushnumber(L, static_cast<lua_Number>(v));
    else
        lua_pushstring(L, std::to_string(v).c_str());
}

void PushUInt64(lua_State* L, std::uint64_t v) {
    if (v <= static_cast<std::uint64_t>(kExactLimit))
        lua_pushnumber(L, static_cast<lua_Number>(v));
    else
        lua_pushstring(L, std::to_string(v).c_str());
}

void PushEnum(lua_State* L, const FieldDescriptor* f, int number) {
    const EnumValueDescriptor* v = f->enum_type()->FindValueByNumber(number);
    if (v)
        lua_pushstring(L, v->name().c_str());
    else
        lua_pushinteger(L, number);
}

// Pushes element `i` of a repeated field, or the singular value when i < 0.
void PushValue(lua_State* L, const Message& m, const FieldDescriptor* f, int i) {
    const Reflection* r = m.GetReflection();
    const bool rep = i >= 0;
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        lua_pushnumber(L, rep ? r->GetRepeatedInt32(m, f, i) : r->GetInt32(m, f));
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        lua_pushnumber(L, rep ? r->GetRepeatedUInt32(m, f, i) : r->GetUInt32(m, f));
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        PushInt64(L, rep ? r->GetRepeatedInt64(m, f, i) : r->GetInt64(m, f));
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        PushUInt64(L, rep ? r->GetRepeatedUInt64(m, f, i) : r->GetUInt64(m, f));
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        lua_pushnumber(L, rep ? r->GetRepeatedDouble(m, f, i) : r->GetDouble(m, f));
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        lua_pushnumber(L, rep ? r->GetRepeatedFloat(m, f, i) : r->GetFloat(m, f));
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        lua_pushboolean(L, rep ? r->GetRepeatedBool(m, f, i) : r->GetBool(m, f));
        break;
    case FieldDescriptor::CPPTYPE_STRING: {
        std::string scratch;
        const std::string& s =
            rep ? r->GetRepeatedStringReference(m, f, i, &scratch) : r->GetStringReference(m, f, &scratch);
        lua_pushlstring(L, s.data(), s.size());
        break;
    }
    case FieldDescriptor::CPPTYPE_ENUM:
        PushEnum(L, f, rep ? r->GetRepeatedEnumValue(m, f, i) : r->GetEnumValue(m, f));
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        ProtoCodec::Decode(L, rep ? r->GetRepeatedMessage(m, f, i) : r->GetMessage(m, f));
        break;
    }
}

void EncodeMap(lua_State* L, int idx, Message& m, const FieldDescriptor* f) {
    const Descriptor* entry = f->message_type();
    const FieldDescriptor* key = entry->map_key();
    const FieldDescriptor* value = entry->map_value();
    lua_pushnil(L);
    while (lua_next(L, idx) != 0) {
        Message* e = m.GetReflection()->AddMessage(&m, f);
        // A number key of a string map stays as given: convert a copy, never the key itself,
        // which would confuse lua_next.
        lua_pushvalue(L, -2);
        SetScalar(L, lua_gettop(L), *e, key);
        lua_pop(L, 1);
        SetScalar(L, lua_gettop(L), *e, value);
        lua_pop(L, 1);
    }
}

} // namespace

void ProtoCodec::Encode(lua_State* L, int index, Message& message) {
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    DepthGuard guard(L);
    const Descriptor* d = message.GetDescriptor();
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        if (lua_type(L, -2) != LUA_TSTRING)
            luaL_error(L, "protobuf_c: message '%s' has a key that is not a field name",
                       d->full_name().c_str());
        const char* name = lua_tostring(L, -2);
        const FieldDescriptor* f = d->FindFieldByName(name);
        if (!f)
            luaL_error(L, "protobuf_c: message '%s' has no field '%s'", d->full_name().c_str(), name);
        int value = lua_gettop(L);
        if (f->is_map()) {
            if (lua_type(L, value) != LUA_TTABLE)
                Fail(L, f, "expects a table of keys and values");
            EncodeMap(L, value, message, f);
        } else if (f->is_repeated()) {
            if (lua_type(L, value) != LUA_TTABLE)
                Fail(L, f, "expects an array table");
            int n = static_cast<int>(lua_objlen(L, value));
            for (int i = 1; i <= n; ++i) {
                lua_rawgeti(L, value, i);
                SetScalar(L, lua_gettop(L), message, f);
                lua_pop(L, 1);
            }
        } else {
            SetScalar(L, value, message, f);
        }
        lua_pop(L, 1);
    }
}

void ProtoCodec::Decode(lua_State* L, const Message& message) {
    DepthGuard guard(L);
    const Reflection* r = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    r->ListFields(message, &fields);
    lua_createtable(L, 0, static_cast<int>(fields.size()));
    for (const FieldDescriptor* f : fields) {
        lua_pushstring(L, f->name().c_str());
        if (f->is_map()) {
            int n = r->FieldSize(message, f);
            lua_createtable(L, 0, n);
            for (int i = 0; i < n; ++i) {
                const Message& e = r->GetRepeatedMessage(message, f, i);
                PushValue(L, e, f->message_type()->map_key(), -1);
                PushValue(L, e, f->message_type()->map_value(), -1);
                lua_rawset(L, -3);
            }
        } else if (f->is_repeated()) {
            int n = r->FieldSize(message, f);
            lua_createtable(L, n, 0);
            for (int i = 0; i < n; ++i) {
                PushValue(L, message, f, i);
                lua_rawseti(L, -2, i + 1);
            }
        } else {
            PushValue(L, message, f, -1);
        }
        lua_rawset(L, -3);
    }
}

} // namespace Zor::luamods
