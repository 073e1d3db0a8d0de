#include "game.pb.h"
#include "legacy.pb.h"
#include "support/LuaTestState.h"

#include <google/protobuf/util/message_differencer.h>

#include <fstream>
#include <iterator>

namespace {

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ProtobufTest : ::testing::Test {
    luatest::LuaState lua;
    void SetUp() override {
        lua.SetString("descriptors", ReadFile(ZOR_TEST_PROTOS));
        ASSERT_EQ(lua.Run("pb = require 'protobuf_c'; assert(pb.register(descriptors))"), "");
    }
};

zor::test::Player SamplePlayer() {
    zor::test::Player p;
    p.set_uid(9007199254740993LL); // 2^53 + 1: not exact as a Lua number
    p.set_big(18446744073709551615ULL);
    p.set_level(-12);
    p.set_score(3.25);
    p.set_ratio(0.5f);
    p.set_online(true);
    p.set_blob(std::string("\0\xFF\x01", 3));
    p.set_color(zor::test::BLUE);
    p.add_items()->set_id(1);
    p.mutable_items(0)->set_name("sword");
    p.add_items()->set_id(2);
    (*p.mutable_stats())["hp"] = 100;
    (*p.mutable_stats())["mp"] = -5;
    p.add_codes(7);
    p.add_codes(8);
    p.mutable_best()->set_name("shield");
    p.set_f64(1234);
    p.set_maybe(0); // present although zero
    p.add_palette(zor::test::RED);
    p.add_palette(zor::test::GREEN);
    (*p.mutable_slots())[3].set_name("ring");
    p.set_word("hello");
    p.set_u32(4000000000u);
    return p;
}

} // namespace

TEST_F(ProtobufTest, DecodeGivesTheMessageFieldsAsLuaValues) {
    lua.SetString("wire", SamplePlayer().SerializeAsString());
    EXPECT_EQ(lua.Run(R"(
        local p = pb.decode("zor.test.Player", wire)
        assert(p.uid == "9007199254740993", tostring(p.uid))
        assert(p.big == "18446744073709551615")
        assert(p.level == -12 and p.score == 3.25 and p.ratio == 0.5 and p.online == true)
        assert(p.blob == "\0\255\1" and p.color == "BLUE")
        assert(#p.items == 2 and p.items[1].id == 1 and p.items[1].name == "sword" and p.items[2].name == nil)
        assert(p.stats.hp == 100 and p.stats.mp == -5)
        assert(p.codes[1] == 7 and p.codes[2] == 8 and p.best.name == "shield")
        assert(p.f64 == 1234 and p.maybe == 0 and p.palette[1] == "RED" and p.palette[2] == "GREEN")
        assert(p.slots[3].name == "ring" and p.word == "hello" and p.number == nil and p.u32 == 4000000000)
        -- Absent fields are nil.
        local empty = pb.decode("zor.test.Player", "")
        assert(next(empty) == nil)
        local exact = pb.decode("zor.test.Player", pb.encode("zor.test.Player", {uid = 2^53}))
        assert(exact.uid == 2^53 and type(exact.uid) == "number")
    )"),
              "");
}

TEST_F(ProtobufTest, EncodeMatchesWhatLibprotobufParses) {
    ASSERT_EQ(lua.Run(R"(
        wire = pb.encode("zor.test.Player", {
            uid = "9007199254740993", big = "18446744073709551615", level = -12, score = 3.25, ratio = 0.5,
            online = true, blob = "\0\255\1", color = "BLUE",
            items = {{id = 1, name = "sword"}, {id = 2}},
            stats = {hp = 100, mp = -5}, codes = {7, 8}, best = {name = "shield"}, f64 = 1234, maybe = 0,
            palette = {"RED", 1}, slots = {[3] = {name = "ring"}}, word = "hello", u32 = 4000000000,
        })
    )"),
              "");
    zor::test::Player parsed;
    ASSERT_TRUE(parsed.ParseFromString(lua.GetString("wire")));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(parsed, SamplePlayer()))
        << parsed.DebugString();
}

TEST_F(ProtobufTest, RoundTripThroughLuaKeepsEveryField) {
    zor::test::Tree tree;
    tree.set_label("root");
    auto* a = tree.add_children();
    a->set_label("a");
    a->add_children()->set_label("a1");
    tree.add_children()->set_label("b");
    struct Case {
        const char* type;
        std::string wire;
    } cases[] = {{"zor.test.Player", SamplePlayer().SerializeAsString()},
                 {"zor.test.Tree", tree.SerializeAsString()}};
    for (const auto& c : cases) {
        lua.SetString("wire", c.wire);
        lua.SetString("type", c.type);
        ASSERT_EQ(lua.Run("again = pb.encode(type, pb.decode(type, wire))"), "");
        if (std::string(c.type) == "zor.test.Tree") {
            zor::test::Tree back;
            ASSERT_TRUE(back.ParseFromString(lua.GetString("again")));
            EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(back, tree));
        } else {
            zor::test::Player back;
            ASSERT_TRUE(back.ParseFromString(lua.GetString("again")));
            EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(back, SamplePlayer()));
        }
    }
}

TEST_F(ProtobufTest, MisuseGivesClearErrors) {
    zor::legacy::Req req;
    req.set_a(1);
    lua.SetString("legacy", req.SerializeAsString());
    struct Case {
        const char* code;
        const char* message;
    } cases[] = {
        {"pb.encode('zor.test.Nope', {})", "unknown message type 'zor.test.Nope'"},
        {"pb.decode('Nope', '')", "unknown message type 'Nope'"},
        {"pb.encode('zor.test.Player', {nick = 'x'})", "message 'zor.test.Player' has no field 'nick'"},
        {"pb.encode('zor.test.Player', {[1] = 2})", "key that is not a field name"},
        {"pb.encode('zor.test.Player', {level = 'high'})",
         "field 'level' of 'zor.test.Player': expects an integer"},
        {"pb.encode('zor.test.Player', {level = 1.5})", "expects an integer"},
        {"pb.encode('zor.test.Player', {level = 2^31})", "integer out of range"},
        {"pb.encode('zor.test.Player', {big = -1})", "integer out of range"},
        {"pb.encode('zor.test.Player', {uid = '12x'})", "decimal text"},
        {"pb.encode('zor.test.Player', {color = 'PINK'})", "enum 'zor.test.Color' has no value 'PINK'"},
        {"pb.encode('zor.test.Player', {online = 1})", "expects a boolean"},
        {"pb.encode('zor.test.Player', {items = 5})", "expects an array table"},
        {"pb.encode('zor.test.Player', {best = 'x'})", "expects a table"},
        {"local t = {}; t.children = {t}; pb.encode('zor.test.Tree', t)", "nested deeper than"},
        {"pb.encode('zor.legacy.Req', {b = 1})", "missing required fields: a"},
        {"pb.encode('zor.legacy.Req', {a = 1, kind = 7})", "not a value of the enum"},
        {"pb.decode('zor.test.Player', '\\255\\255\\255')", "not a valid message"},
        {"pb.register('junk')", "not a FileDescriptorSet"},
    };
    for (const auto& c : cases) {
        lua.SetString("code", c.code);
        ASSERT_EQ(lua.Run("ok, err = pcall(loadstring(code))"), "");
        EXPECT_EQ(lua.GetString("ok"), "") << c.code;
        EXPECT_NE(lua.GetString("err").find(c.message), std::string::npos)
            << c.code << " -> " << lua.GetString("err");
    }
    EXPECT_EQ(lua.Run("local r = pb.decode('zor.legacy.Req', legacy); assert(r.a == 1 and r.b == nil)"), "");
    // Registering the same set again is harmless.
    EXPECT_EQ(lua.Run("assert(pb.register(descriptors)) assert(pb.has_type('zor.test.Item'))"), "");
}
