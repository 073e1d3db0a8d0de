// Rich text: which markup is a tag (every <color=...> is; unknown ones are text), what each run
// carries, placeholder quads, colour values; and the code-point decoding everything counts in.
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::u32string U(std::string_view utf8) {
    return utf8::Decode(utf8);
}

TEST(Utf8Test, DecodesCodePointsAndEachBadByteAsOneReplacement) {
    EXPECT_EQ(utf8::Decode("a\xE4\xB8\xAD\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::u32string{U'a', 0x4E2D, 0x20AC, 0x1F600}));
    EXPECT_EQ(utf8::CodePointCount("a\xE4\xB8\xAD\xE2\x82\xAC\xF0\x9F\x98\x80"), 4u);
    const std::u32string r2{0xFFFD, 0xFFFD};
    EXPECT_EQ(utf8::Decode("\xE4\xB8"), r2) << "truncated";
    EXPECT_EQ(utf8::Decode("\xC0\xAF"), r2) << "overlong";
    EXPECT_EQ(utf8::Decode("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD})) << "surrogate";
    EXPECT_EQ(utf8::Decode("\xF4\x90\x80\x80"), (std::u32string(4, 0xFFFD))) << "above U+10FFFF";
    EXPECT_EQ(utf8::Decode("x\x80y"), (std::u32string{U'x', 0xFFFD, U'y'})) << "stray continuation";
    EXPECT_EQ(utf8::Decode("\xE4\xB8"
                           "A"),
              (std::u32string{0xFFFD, 0xFFFD, U'A'}))
        << "the good byte after survives";
    EXPECT_EQ(utf8::CodePointCount("\xE4\xB8"
                                   "A"),
              3u);

    const std::string text = "a\xE4\xB8\xAD\xF0\x9F\x98\x80";
    EXPECT_EQ(utf8::Encode(utf8::Decode(text)), text);
    EXPECT_EQ(utf8::Encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

struct RunWant {
    std::u32string text;
    std::size_t start;
    bool colorSet;
    Color32 color;
    int size;
    bool bold;
    bool italic;
};

void ExpectRuns(const RichTextParse& parse, const std::vector<RunWant>& want, const std::string& source) {
    ASSERT_EQ(parse.runs.size(), want.size()) << source;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const RichTextRun& got = parse.runs[i];
        EXPECT_EQ(got.text, want[i].text) << source << " run " << i;
        EXPECT_EQ(got.sourceStart, want[i].start) << source << " run " << i;
        EXPECT_EQ(got.colorSet, want[i].colorSet) << source << " run " << i;
        if (want[i].colorSet) {
            EXPECT_EQ(got.color, want[i].color) << source << " run " << i;
        }
        EXPECT_EQ(got.sizeSet, want[i].size > 0) << source << " run " << i;
        if (want[i].size > 0) {
            EXPECT_EQ(got.size, want[i].size) << source << " run " << i;
        }
        EXPECT_EQ(got.bold, want[i].bold) << source << " run " << i;
        EXPECT_EQ(got.italic, want[i].italic) << source << " run " << i;
    }
}

TEST(RichTextParserTest, TagsStyleTheRunsBetweenThem) {
    const Color32 red(255, 0, 0, 255);
    const Color32 none;
    struct Case {
        std::string source;
        std::vector<RunWant> runs;
    };
    const Case cases[] = {
        {"Hello", {{U"Hello", 0, false, none, 0, false, false}}},
        {"<color=#f00>red</color> x",
         {{U"red", 12, true, red, 0, false, false}, {U" x", 23, false, none, 0, false, false}}},
        {"<color=bogus>a</color>b",
         {{U"a", 13, false, none, 0, false, false}, {U"b", 22, false, none, 0, false, false}}},
        {"<color=#ff0000><color=nope>a</color>b</color>c",
         {{U"a", 27, true, red, 0, false, false},
          {U"b", 36, true, red, 0, false, false},
          {U"c", 45, false, none, 0, false, false}}},
        {"<color=\"red\">q", {{U"q", 13, true, red, 0, false, false}}},
        {"</color>a</b></size>", {{U"a", 8, false, none, 0, false, false}}},
        {"<b>bo<i>th</i></b>",
         {{U"bo", 3, false, none, 0, true, false}, {U"th", 8, false, none, 0, true, true}}},
        {"<size=30>big</size>n",
         {{U"big", 9, false, none, 30, false, false}, {U"n", 19, false, none, 0, false, false}}},
        {"<b>unclosed", {{U"unclosed", 3, false, none, 0, true, false}}},
        {"\xE4\xB8\xAD<b>\xE6\x96\x87</b>",
         {{U"\u4E2D", 0, false, none, 0, false, false}, {U"\u6587", 4, false, none, 0, true, false}}},
    };
    for (const Case& c : cases) {
        ExpectRuns(RichTextParser::Parse(U(c.source), true), c.runs, c.source);
    }
}

TEST(RichTextParserTest, AnythingElseThatLooksLikeATagIsText) {
    const char* literal[] = {
        "<href=x>link</href>", "<u>x</u>",      "<emoji=1/>",  "a < b",      "<color=red",
        "<size=0>x",           "<size=1001>x",  "<size=abc>x", "<size= 3>x", "<quad size=x/>",
        "<quad foo=1/>",       "<quad size=3>", "<B>x",        "< b>x",      "<",
    };
    for (const char* source : literal) {
        const RichTextParse parse = RichTextParser::Parse(U(source), true);
        ASSERT_EQ(parse.runs.size(), 1u) << source;
        EXPECT_EQ(parse.runs[0].text, U(source)) << source;
        EXPECT_TRUE(parse.quads.empty()) << source;
    }
    const RichTextParse plain = RichTextParser::Parse(U"<b>x</b><color=red>", false);
    ASSERT_EQ(plain.runs.size(), 1u);
    EXPECT_EQ(plain.runs[0].text, U"<b>x</b><color=red>") << "without rich text every character is shown";
    EXPECT_FALSE(plain.runs[0].bold);
}

TEST(RichTextParserTest, QuadTagsArePlaceholdersAtTheirSourceIndex) {
    const RichTextParse parse =
        RichTextParser::Parse(U"a<quad size=32 width=1.5 x=0.1 y=0.2 w=0.3 h=0.4/>b", true);
    ASSERT_EQ(parse.quads.size(), 1u);
    const RichTextQuad& q = parse.quads[0];
    EXPECT_EQ(q.sourceIndex, 1u);
    EXPECT_FLOAT_EQ(q.size, 32);
    EXPECT_FLOAT_EQ(q.widthRatio, 1.5f);
    EXPECT_FLOAT_EQ(q.uv.x, 0.1f);
    EXPECT_FLOAT_EQ(q.uv.y, 0.2f);
    EXPECT_FLOAT_EQ(q.uv.width, 0.3f);
    EXPECT_FLOAT_EQ(q.uv.height, 0.4f);
    ASSERT_EQ(parse.runs.size(), 2u);
    EXPECT_EQ(parse.runs[1].sourceStart, 50u);

    const RichTextParse defaults =
        RichTextParser::Parse(U"<quad/><size=20><quad width=\"2\" material=0 /></size>", true);
    ASSERT_EQ(defaults.quads.size(), 2u);
    EXPECT_EQ(defaults.quads[0].size, 0) << "no size: the text's own";
    EXPECT_EQ(defaults.quads[0].widthRatio, 1);
    EXPECT_EQ(defaults.quads[1].size, 20) << "the size in effect";
    EXPECT_EQ(defaults.quads[1].widthRatio, 2);
    EXPECT_EQ(defaults.quads[1].sourceIndex, 16u);
    EXPECT_TRUE(defaults.runs.empty());
}

TEST(RichTextParserTest, ColoursByHexAndName) {
    struct Case {
        const char32_t* value;
        bool ok;
        Color32 color;
    };
    const Case cases[] = {
        {U"#f00", true, {255, 0, 0, 255}},
        {U"#F008", true, {255, 0, 0, 136}},
        {U"#00ff7f", true, {0, 255, 127, 255}},
        {U"#00FF7F80", true, {0, 255, 127, 128}},
        {U"red", true, {255, 0, 0, 255}},
        {U"grey", true, {128, 128, 128, 255}},
        {U"clear", true, {0, 0, 0, 0}},
        {U"orange", true, {255, 165, 0, 255}},
        {U"#12345", false, {}},
        {U"#ggg", false, {}},
        {U"Red", false, {}},
        {U"", false, {}},
    };
    for (const Case& c : cases) {
        Color32 out(1, 2, 3, 4);
        EXPECT_EQ(RichTextParser::ParseColor(c.value, out), c.ok) << utf8::Encode(c.value);
        EXPECT_EQ(out, c.ok ? c.color : Color32(1, 2, 3, 4)) << utf8::Encode(c.value);
    }
}

} // namespace
