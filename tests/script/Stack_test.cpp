// Conversions of arguments and results: integer ranges, strings, bytes, 64-bit values, value forms.
#include "script/ByteBuffer.h"
#include "script/Guard.h"
#include "script/Int64.h"
#include "script/Stack.h"
#include "script/ValueForms.h"
#include "support/ScriptFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using scripttest::ScriptFixture;

class StackTest : public ScriptFixture {
protected:
    // Runs `read` on the value the chunk returns; returns the error text, or "" on success.
    template <typename F> std::string ReadResult(const std::string& chunk, F read) {
        state.DoString("value = " + chunk);
        lua_getglobal(L(), "value");
        std::string error;
        try {
            read(L(), lua_gettop(L()));
        } catch (const script::LuaArgumentException& e) {
            error = e.what();
        }
        lua_settop(L(), 0);
        return error;
    }
};

TEST_F(StackTest, IntegerArgumentsTruncateTowardZeroAndRejectWhatDoesNotFit) {
    struct Case {
        const char* value;
        bool ok;
        long long expected;
    } intCases[] = {
        {"1.9", true, 1},
        {"-1.9", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648LL},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"0/0", false, 0},
        {"1/0", false, 0},
        {"-1/0", false, 0},
        {"1e20", false, 0},
        {"'5'", false, 0},
        {"nil", false, 0},
    };
    for (const auto& c : intCases) {
        int got = 0;
        std::string error =
            ReadResult(c.value, [&](lua_State* L, int idx) { got = script::Stack<int>::Read(L, idx); });
        EXPECT_EQ(error.empty(), c.ok) << c.value << ": " << error;
        if (c.ok) {
            EXPECT_EQ(got, c.expected) << c.value;
        }
    }
    struct U16 {
        const char* value;
        bool ok;
    } u16Cases[] = {{"0", true},      {"65535", true}, {"65535.99", true},
                    {"65536", false}, {"-1", false},   {"-0.5", true}};
    for (const auto& c : u16Cases) {
        std::string error =
            ReadResult(c.value, [](lua_State* L, int idx) { script::Stack<std::uint16_t>::Read(L, idx); });
        EXPECT_EQ(error.empty(), c.ok) << c.value << ": " << error;
    }
}

TEST_F(StackTest, StrictBooleansAndLenientStrings) {
    EXPECT_NE(ReadResult("1", [](lua_State* L, int i) { script::Stack<bool>::Read(L, i); }), "");
    EXPECT_NE(ReadResult("nil", [](lua_State* L, int i) { script::Stack<bool>::Read(L, i); }), "");
    std::string s = "unset";
    EXPECT_EQ(ReadResult("nil", [&](lua_State* L, int i) { s = script::Stack<std::string>::Read(L, i); }),
              "");
    EXPECT_EQ(s, "");
    EXPECT_EQ(ReadResult("12", [&](lua_State* L, int i) { s = script::Stack<std::string>::Read(L, i); }), "");
    EXPECT_EQ(s, "12");
    std::optional<std::string> o = "unset";
    ReadResult("nil",
               [&](lua_State* L, int i) { o = script::Stack<std::optional<std::string>>::Read(L, i); });
    EXPECT_FALSE(o);
    EXPECT_NE(ReadResult("{}", [](lua_State* L, int i) { script::Stack<std::string>::Read(L, i); }), "");
}

TEST_F(StackTest, ByteBuffersKeepEveryByte) {
    Zor::LuaByteBuffer buf;
    ReadResult("'a\\0b\\0'",
               [&](lua_State* L, int i) { buf = script::Stack<Zor::LuaByteBuffer>::Read(L, i); });
    EXPECT_EQ(buf.Length, 4);
    EXPECT_EQ(buf.buffer, (std::vector<std::uint8_t>{'a', 0, 'b', 0}));

    // A member result is the whole array; a callback argument exactly Length bytes.
    Zor::LuaByteBuffer reused(std::vector<std::uint8_t>{'n', 'e', 'w', 'o', 'l', 'd'});
    reused.Length = 3;
    script::Stack<Zor::LuaByteBuffer>::Push(L(), reused);
    script::PushByteBufferLength(L(), reused);
    EXPECT_EQ(std::string(lua_tostring(L(), -2)), "newold");
    EXPECT_EQ(std::string(lua_tostring(L(), -1)), "new");
    lua_settop(L(), 0);
}

TEST_F(StackTest, SixtyFourBitValuesAreNumbersWhenExactAndUserdataAbove) {
    struct Case {
        std::uint64_t value;
        bool number;
    } cases[] = {{0, true},
                 {4294967295u, true},
                 {9007199254740992ull, true},
                 {9007199254740993ull, false},
                 {std::numeric_limits<std::uint64_t>::max(), false}};
    for (const auto& c : cases) {
        script::PushUInt64(L(), c.value);
        EXPECT_EQ(lua_type(L(), -1) == LUA_TNUMBER, c.number) << c.value;
        EXPECT_EQ(script::ReadUInt64(L(), -1), c.value);
        lua_pop(L(), 1);
    }
    script::PushInt64(L(), std::numeric_limits<std::int64_t>::min());
    lua_setglobal(L(), "minimum");
    script::PushUInt64(L(), std::numeric_limits<std::uint64_t>::max());
    lua_setglobal(L(), "umax");
    EXPECT_EQ(String("return tostring(minimum)"), "-9223372036854775808");
    EXPECT_EQ(String("return tostring(umax)"), "18446744073709551615");
    EXPECT_EQ(String("return tostring(umax - uint64.new('18446744073709551614'))"), "1");
    EXPECT_TRUE(Bool("return umax == uint64.new('18446744073709551615') and uint64.new(1) < umax"));
    EXPECT_EQ(String("return tostring(minimum / -1)"), "-9223372036854775808"); // wraps, no overflow
    EXPECT_EQ(String("return tostring(int64.new('-7') % 3)"), "-1");
    EXPECT_TRUE(Bool("return not pcall(function() return int64.new(1) / 0 end)"));
    EXPECT_TRUE(Bool("return not pcall(int64.new, '12x')"));
    EXPECT_EQ(Number("return int64.tonumber(int64.new('123'))"), 123);
    lua_getglobal(L(), "umax");
    EXPECT_THROW(script::ReadInt64(L(), -1), script::LuaArgumentException);
    lua_settop(L(), 0);
}

TEST_F(StackTest, ValueFormsCarryTheirMetatableAndTellKindsApart) {
    script::Stack<engine::Vector3>::Push(L(), {1, 2, 2});
    lua_setglobal(L(), "v");
    script::Stack<engine::Color>::Push(L(), {1, 0.5f, 0, 1});
    lua_setglobal(L(), "c");
    script::Stack<engine::Rect>::Push(L(), {1, 2, 3, 4});
    lua_setglobal(L(), "r");
    EXPECT_EQ(Number("return v:Magnitude()"), 3);
    EXPECT_EQ(Number("return c.g"), 0.5);
    EXPECT_TRUE(Bool("return r:Contains(Vector2.New(2, 3))"));
    lua_getglobal(L(), "c");
    EXPECT_TRUE(script::Stack<engine::Color>::Test(L(), -1));
    EXPECT_FALSE(script::Stack<engine::Vector4>::Test(L(), -1));
    EXPECT_EQ(script::Stack<engine::Color>::Read(L(), -1).g, 0.5f);
    lua_settop(L(), 0);
    engine::Vector2 got;
    EXPECT_EQ(ReadResult("{ x = 1, y = 2 }",
                         [&](lua_State* L, int i) { got = script::Stack<engine::Vector2>::Read(L, i); }),
              "");
    EXPECT_EQ(got.y, 2.0f);
    EXPECT_NE(
        ReadResult("{ x = 1 }", [](lua_State* L, int i) { script::Stack<engine::Vector2>::Read(L, i); }), "");
    EXPECT_NE(ReadResult("5", [](lua_State* L, int i) { script::Stack<engine::Vector2>::Read(L, i); }), "");
}

TEST_F(StackTest, VariantsGiveBackTheSameScriptValues) {
    state.DoString("t = {} f = function() end");
    lua_getglobal(L(), "t");
    auto table = script::LuaValue::Read(L(), -1);
    lua_getglobal(L(), "f");
    auto fn = script::LuaValue::Read(L(), -1);
    lua_settop(L(), 0);
    table.Push(L());
    lua_getglobal(L(), "t");
    EXPECT_TRUE(lua_rawequal(L(), -1, -2));
    fn.Push(L());
    lua_getglobal(L(), "f");
    EXPECT_TRUE(lua_rawequal(L(), -1, -2));
    lua_settop(L(), 0);
    EXPECT_EQ(script::LuaValue(std::string("x")).kind(), script::LuaValue::Kind::String);
    EXPECT_EQ(Eval("return true").AsBool(), true);
}

} // namespace
