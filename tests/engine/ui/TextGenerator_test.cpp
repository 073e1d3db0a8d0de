// The text generator: the quad rule (one quad per shown code point and per <quad>, none for
// whitespace and tags, also for blank and missing glyphs), glyph boxes from the character info at
// the generation size, wrapping of Latin, Chinese and mixed text, line spacing, truncation,
// alignment, best fit, tabs and line breaks, cursor positions per code point, preferred sizes;
// with the fixed source for exact numbers and the real font for Chinese and Latin.
//
// Fixed source at size 20: ascent 15, descent 5, line height 21; Latin advance 10 (box x 1..9, y
// 0..15, descenders -5..15); CJK advance 20 (box 0..20 x -5..15); space 5.
#include "engine/ui/text/TextGenerator.h"
#include "engine/ui/text/Utf8.h"
#include "support/UiFixture.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {

struct TextGeneratorTest : uitest::UiTest {
    uitest::FixedGlyphSource* source = nullptr;
    Font* font = nullptr;
    TextGenerator gen;
    void SetUp() override {
        UiTest::SetUp();
        font = MakeFixedFont(&source);
    }
    // Top-left pivot: the rect runs from (0, 0) to (w, -h).
    TextGenerationSettings Settings(Vector2 extents = {200, 100}, int size = 20) const {
        TextGenerationSettings s;
        s.font = font;
        s.fontSize = size;
        s.generationExtents = extents;
        s.pivot = {0, 1};
        return s;
    }
    Vector2 TL(int quad) const {
        const Vector3 p = gen.verts()[static_cast<std::size_t>(quad) * 4].position;
        return {p.x, p.y};
    }
    Vector2 BR(int quad) const {
        const Vector3 p = gen.verts()[static_cast<std::size_t>(quad) * 4 + 2].position;
        return {p.x, p.y};
    }
};

TEST_F(TextGeneratorTest, OneQuadPerShownCodePointAndPerQuadTagNoneForWhitespaceOrTags) {
    struct Case {
        std::string text;
        int quads;
    };
    const Case cases[] = {
        {"Hello world", 10},
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C\xE4\xB8\x96\xE7\x95\x8C", 5}, // 你好，世界
        {"<color=#f00>Hi</color> <b>a</b><size=30>b</size>", 4},
        {"<color=bogus>x</color><color=#zz>y", 2},
        {"a<quad size=32 width=1/>b", 3},
        {"<href=x>y</href>", 16},
        {"a\tb\r\nc d", 4},
        {"\xE3\x80\x80x", 2}, // an ideographic space is a blank glyph: it gets its quad
        {"\x01\xFF", 2},      // missing glyphs and bad bytes (U+FFFD) get theirs too
        {"", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(gen.Populate(c.text, Settings({1000, 1000})));
        EXPECT_EQ(gen.quadCount(), c.quads) << c.text;
        EXPECT_EQ(gen.vertexCount(), 4 * c.quads) << c.text;
        EXPECT_EQ(gen.characterCount(), static_cast<int>(utf8::CodePointCount(c.text))) << c.text;
    }
    TextGenerationSettings plain = Settings({1000, 1000});
    plain.richText = false;
    gen.Populate("<b>x</b>", plain);
    EXPECT_EQ(gen.quadCount(), 8) << "without rich text tags are characters";
}

TEST_F(TextGeneratorTest, GlyphBoxesFollowTheCharacterInfoAtTheGenerationSize) {
    TextGenerationSettings s = Settings();
    s.color = Color(1, 1, 1, 0.5f);
    gen.Populate("Hg<color=#ff0000>i</color>", s);
    ASSERT_EQ(gen.quadCount(), 3);
    EXPECT_EQ(gen.generationSize(), 20);
    // Baseline 15 below the top; H at pen 0, g at 10 (a descender), i at 20.
    EXPECT_EQ(TL(0), Vector2(1, 0));
    EXPECT_EQ(BR(0), Vector2(9, -15));
    EXPECT_EQ(TL(1), Vector2(11, 0));
    EXPECT_EQ(BR(1), Vector2(19, -20));
    CharacterInfo info;
    ASSERT_TRUE(font->GetCharacterInfo(U'H', info, 20));
    // Vertices top left, top right, bottom right, bottom left, uv the glyph's corners.
    const auto v = gen.verts();
    EXPECT_EQ(v[1].position, Vector3(9, 0, 0));
    EXPECT_EQ(v[3].position, Vector3(1, -15, 0));
    EXPECT_EQ(v[0].uv0, Vector4(info.uvTopLeft.x, info.uvTopLeft.y, 0, 0));
    EXPECT_EQ(v[1].uv0, Vector4(info.uvTopRight.x, info.uvTopRight.y, 0, 0));
    EXPECT_EQ(v[2].uv0, Vector4(info.uvBottomRight.x, info.uvBottomRight.y, 0, 0));
    EXPECT_EQ(v[3].uv0, Vector4(info.uvBottomLeft.x, info.uvBottomLeft.y, 0, 0));
    EXPECT_EQ(v[0].color, Color32(255, 255, 255, 128));
    EXPECT_EQ(v[8].color, Color32(255, 0, 0, 128)) << "the run's colour times the settings' colour";

    // At a canvas scale of 0.84375 a size-20 text is made at 16 pixels and scaled by 20 / 16.
    s.scaleFactor = 0.84375f;
    gen.Populate("Hi", s);
    EXPECT_EQ(TextGenerator::GenerationSize(20, 0.84375f), 16);
    EXPECT_EQ(gen.generationSize(), 16);
    EXPECT_TRUE(font->GetCharacterInfo(U'H', info, 16)) << "the glyphs are in the texture at the real size";
    EXPECT_EQ(TL(0), Vector2(1.25f, 0));
    EXPECT_EQ(BR(0), Vector2(8.75f, -15));
    EXPECT_EQ(TL(1), Vector2(11.25f, 0)) << "the pen moves by whole pixels of 16: 8 x 1.25";
}

TEST_F(TextGeneratorTest, GenerationSizeTruncates) {
    EXPECT_EQ(TextGenerator::GenerationSize(20, 0.84375f), 16);
    EXPECT_EQ(TextGenerator::GenerationSize(14, 1.5f), 21);
    EXPECT_EQ(TextGenerator::GenerationSize(15, 0.99f), 14);
    EXPECT_EQ(TextGenerator::GenerationSize(1, 0.5f), 1);
    EXPECT_EQ(TextGenerator::GenerationSize(0, 1), 1);
    EXPECT_EQ(TextGenerator::GenerationSize(20, std::nanf("")), 1);
}

TEST_F(TextGeneratorTest, SizeTagsMakeTheirGlyphsAtTheirOwnSizeAndRaiseTheLine) {
    gen.Populate("a<size=40>b</size>", Settings());
    ASSERT_EQ(gen.quadCount(), 2);
    // The line's largest size is 40 (ascent 30): the baseline is 30 below the top.
    EXPECT_EQ(TL(0), Vector2(1, -15));
    EXPECT_EQ(TL(1), Vector2(11, 0));
    EXPECT_EQ(BR(1), Vector2(29, -30));
    CharacterInfo info;
    EXPECT_TRUE(font->GetCharacterInfo(U'b', info, 40));
}

TEST_F(TextGeneratorTest, LatinWrapsAtSpacesAndLongWordsWhereTheyStopFitting) {
    gen.Populate("aaaa bbbb cccc", Settings({100, 100}));
    ASSERT_EQ(gen.lineCount(), 2);
    EXPECT_EQ(gen.lines()[1].startCharIdx, 10) << "the space stays on the first line";
    EXPECT_EQ(gen.quadCount(), 12);
    EXPECT_EQ(TL(8), Vector2(1, -21)) << "second baseline one line height (21) lower";
    EXPECT_EQ(gen.lines()[1].topY, -21);

    gen.Populate("abcdefghijklmno", Settings({100, 100}));
    ASSERT_EQ(gen.lineCount(), 2);
    EXPECT_EQ(gen.lines()[1].startCharIdx, 10);

    gen.Populate("abc", Settings({5, 100}));
    EXPECT_EQ(gen.lineCount(), 3) << "at least one character per line";

    TextGenerationSettings overflow = Settings({100, 100});
    overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
    gen.Populate("aaaa bbbb cccc", overflow);
    EXPECT_EQ(gen.lineCount(), 1);
    EXPECT_EQ(BR(11).x, 129);

    TextGenerationSettings spaced = Settings({100, 100});
    spaced.lineSpacing = 2;
    gen.Populate("aaaa bbbb cccc", spaced);
    EXPECT_EQ(TL(8), Vector2(1, -42));
}

TEST_F(TextGeneratorTest, ChineseBreaksBetweenAnyTwoIdeographsAndAroundLatinWords) {
    // 中文换行测试: six of 20 in 100.
    gen.Populate("\xE4\xB8\xAD\xE6\x96\x87\xE6\x8D\xA2\xE8\xA1\x8C\xE6\xB5\x8B\xE8\xAF\x95",
                 Settings({100, 100}));
    ASSERT_EQ(gen.lineCount(), 2);
    EXPECT_EQ(gen.lines()[1].startCharIdx, 5);
    // ab中文cd in 50: "ab中" fits, 文 starts the next line.
    gen.Populate("ab\xE4\xB8\xAD\xE6\x96\x87"
                 "cd",
                 Settings({50, 100}));
    ASSERT_EQ(gen.lineCount(), 2);
    EXPECT_EQ(gen.lines()[1].startCharIdx, 3);
    // 中abc in 30: the Latin word moves whole to the next line.
    gen.Populate("\xE4\xB8\xAD"
                 "abc",
                 Settings({30, 100}));
    ASSERT_EQ(gen.lineCount(), 2);
    EXPECT_EQ(gen.lines()[1].startCharIdx, 1);
}

TEST_F(TextGeneratorTest, TruncationDropsTheLinesBelowTheRectWithAllTheirQuads) {
    gen.Populate("aaaa bbbb cccc", Settings({100, 30}));
    EXPECT_EQ(gen.lineCount(), 1);
    EXPECT_EQ(gen.quadCount(), 8) << "the tail quads are cut";
    EXPECT_EQ(gen.characterCountVisible(), 8);
    EXPECT_EQ(gen.characterCount(), 14);

    gen.Populate("aaaa", Settings({100, 10}));
    EXPECT_EQ(gen.quadCount(), 0) << "the first line goes too when it does not fit";

    TextGenerationSettings overflow = Settings({100, 30});
    overflow.verticalOverflow = VerticalWrapMode::Overflow;
    gen.Populate("aaaa bbbb cccc", overflow);
    EXPECT_EQ(gen.quadCount(), 12);
    EXPECT_EQ(gen.lineCount(), 2);
}

TEST_F(TextGeneratorTest, AlignmentPlacesTheBlockAndEachLine) {
    struct Case {
        TextAnchor anchor;
        Vector2 firstTopLeft;
    };
    // "ab" is 20 wide and 20 high (ascent 15 + descent 5) in 100 x 50.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {1, 0}},       {TextAnchor::UpperCenter, {41, 0}},
        {TextAnchor::UpperRight, {81, 0}},     {TextAnchor::MiddleLeft, {1, -15}},
        {TextAnchor::MiddleCenter, {41, -15}}, {TextAnchor::MiddleRight, {81, -15}},
        {TextAnchor::LowerLeft, {1, -30}},     {TextAnchor::LowerCenter, {41, -30}},
        {TextAnchor::LowerRight, {81, -30}},
    };
    for (const Case& c : cases) {
        TextGenerationSettings s = Settings({100, 50});
        s.textAnchor = c.anchor;
        gen.Populate("ab", s);
        EXPECT_EQ(TL(0), c.firstTopLeft) << static_cast<int>(c.anchor);
    }
    // Centring rounds the offset to whole pixels; each line is centred by its own width.
    TextGenerationSettings s = Settings({95, 100});
    s.textAnchor = TextAnchor::UpperCenter;
    gen.Populate("a\nbbb", s);
    EXPECT_EQ(TL(0).x, 43 + 1) << "(95 - 10) / 2 = 42.5 -> 43";
    EXPECT_EQ(TL(1).x, 33 + 1) << "(95 - 30) / 2 = 32.5 -> 33";
    // A pivot moves the rect, not the text in it.
    TextGenerationSettings centred = Settings({100, 50});
    centred.pivot = {0.5f, 0.5f};
    gen.Populate("ab", centred);
    EXPECT_EQ(TL(0), Vector2(-49, 25));
    EXPECT_EQ(gen.rectExtents(), Rect(-50, -25, 100, 50));
}

TEST_F(TextGeneratorTest, BestFitFindsTheLargestSizeThatShowsEverything) {
    TextGenerationSettings s = Settings({100, 30});
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 10;
    s.resizeTextMaxSize = 40;
    // At 15 the words fit one line (12 x 7 + 2 x 3 = 90); at 16 they wrap and two lines need 33.
    gen.Populate("aaaa bbbb cccc", s);
    EXPECT_EQ(gen.fontSizeUsedForBestFit(), 15);
    EXPECT_EQ(gen.generationSize(), 15);
    EXPECT_EQ(gen.quadCount(), 12);
    EXPECT_EQ(gen.lineCount(), 1);

    s.generationExtents = {10, 5};
    gen.Populate("aaaa bbbb cccc", s);
    EXPECT_EQ(gen.fontSizeUsedForBestFit(), 10) << "nothing fits: the smallest size";
}

TEST_F(TextGeneratorTest, TabsLineBreaksAndCursorPositionsCountCodePoints) {
    gen.Populate("a\tb", Settings());
    ASSERT_EQ(gen.quadCount(), 2);
    EXPECT_EQ(TL(1).x, 21) << "the tab goes to the next stop of 4 spaces (20)";

    gen.Populate("a\r\nb", Settings());
    EXPECT_EQ(gen.lineCount(), 2);
    EXPECT_EQ(gen.quadCount(), 2);
    EXPECT_EQ(TL(1), Vector2(1, -21));

    // One entry per source code point: tags take the place of the next shown character.
    gen.Populate("\xE4\xB8\xAD<i>x</i>!", Settings());
    ASSERT_EQ(gen.characterCount(), 10);
    const auto c = gen.characters();
    EXPECT_EQ(c[0].cursorPos, Vector2(0, 0));
    EXPECT_EQ(c[0].charWidth, 20);
    EXPECT_EQ(c[1].cursorPos, Vector2(20, 0));
    EXPECT_EQ(c[1].charWidth, 0);
    EXPECT_EQ(c[4].cursorPos, Vector2(20, 0));
    EXPECT_EQ(c[4].charWidth, 10);
    EXPECT_EQ(c[5].cursorPos, Vector2(30, 0));
    EXPECT_EQ(c[9].cursorPos, Vector2(30, 0));
    EXPECT_EQ(c[9].charWidth, 10);

    // A missing glyph is a quad of no size at the pen.
    gen.Populate("a\x01", Settings());
    ASSERT_EQ(gen.quadCount(), 2);
    EXPECT_EQ(TL(1), BR(1));
    EXPECT_EQ(TL(1), Vector2(10, -15));
}

TEST_F(TextGeneratorTest, PreferredSizesAndTheCache) {
    EXPECT_EQ(gen.GetPreferredWidth("aaaa bbbb cccc", Settings({100, 10})), 130);
    EXPECT_EQ(gen.GetPreferredHeight("aaaa bbbb cccc", Settings({100, 10})), 15 + 21 + 5);
    EXPECT_EQ(gen.GetPreferredHeight("a", Settings({100, 10})), 20);

    ASSERT_TRUE(gen.Populate("abc", Settings()));
    const int renders = source->renders;
    const UIVertex first = gen.verts()[0];
    ASSERT_TRUE(gen.Populate("abc", Settings()));
    EXPECT_EQ(source->renders, renders);
    EXPECT_EQ(gen.verts()[0], first);
    TextGenerationSettings none = Settings();
    none.font = nullptr;
    EXPECT_FALSE(gen.Populate("abc", none));
    EXPECT_EQ(gen.quadCount(), 0);
}

// What later code rebuilds from a generated text: each quad's top left is the pen plus the
// glyph's bearing and its top above the baseline, in local units (k = fontSize / real size).
void ExpectQuadsFollowTheGlyphs(const TextGenerator& gen, const std::u32string& shown, Font* font, float k,
                                const std::string& what) {
    ASSERT_EQ(gen.quadCount(), static_cast<int>(shown.size())) << what;
    const int realSize = gen.generationSize();
    const float ascent = static_cast<float>(font->metrics(realSize).ascent);
    std::size_t q = 0;
    for (char32_t ch : shown) {
        CharacterInfo info;
        ASSERT_TRUE(font->GetCharacterInfo(ch, info, realSize))
            << what << ": glyph " << q << " at the real size";
        const Vector3 tl = gen.verts()[q * 4].position;
        // The baseline of the line the quad sits on.
        float baseline = 0;
        bool found = false;
        for (const UILineInfo& line : gen.lines()) {
            const float b = line.topY - ascent * k;
            if (std::abs((b + static_cast<float>(info.maxY) * k) - tl.y) < 1e-3f) {
                baseline = b;
                found = true;
            }
        }
        EXPECT_TRUE(found) << what << ": quad " << q << " sits on a line's baseline";
        EXPECT_NEAR(tl.y, baseline + static_cast<float>(info.maxY) * k, 1e-3) << what;
        const float pen = tl.x - static_cast<float>(info.minX) * k;
        EXPECT_NEAR(std::round(pen / k), pen / k, 1e-3) << what << ": the pen is on a whole pixel";
        ++q;
    }
}

TEST_F(TextGeneratorTest, TheRealFontWrapsChineseAndLatinWithTheQuadRule) {
    Font* real = RealFont();
    ASSERT_NE(real, nullptr);
    struct Case {
        std::string text;
        float width;
    };
    const Case cases[] = {
        {"The quick brown fox jumps over the lazy dog again and again", 150},
        {"\xE5\xA4\xA9\xE5\x9C\xB0\xE7\x8E\x84\xE9\xBB\x84\xE5\xAE\x87\xE5\xAE\x99\xE6\xB4\xAA\xE8\x8D\x92"
         "\xE6\x97\xA5\xE6\x9C\x88\xE7\x9B\x88\xE6\x98\x83\xE8\xBE\xB0\xE5\xAE\xBF\xE5\x88\x97\xE5\xBC\xA0",
         120}, // 天地玄黄宇宙洪荒日月盈昃辰宿列张
        {"Mixed \xE4\xB8\xAD\xE6\x96\x87 and Latin \xE6\x96\x87\xE5\xAD\x97 wrapping", 110},
    };
    for (const Case& c : cases) {
        TextGenerationSettings s;
        s.font = real;
        s.fontSize = 20;
        s.scaleFactor = 0.84375f;
        s.lineSpacing = 1;
        s.generationExtents = {c.width, 1000};
        s.pivot = {0, 1};
        ASSERT_TRUE(gen.Populate(c.text, s));
        std::u32string shown;
        for (char32_t ch : utf8::Decode(c.text)) {
            if (ch != U' ') {
                shown.push_back(ch);
            }
        }
        EXPECT_GT(gen.lineCount(), 1) << c.text;
        const float k = 20.0f / 16.0f;
        ExpectQuadsFollowTheGlyphs(gen, shown, real, k, c.text);
        // Lines: within the width, and each baseline more than lineSpacing x real size below the last.
        for (int i = 0; i < gen.quadCount(); ++i) {
            EXPECT_LE(gen.verts()[static_cast<std::size_t>(i) * 4 + 1].position.x, c.width + 2 * k) << c.text;
        }
        for (int i = 1; i < gen.lineCount(); ++i) {
            const float pitch = (gen.lines()[static_cast<std::size_t>(i) - 1].topY -
                                 gen.lines()[static_cast<std::size_t>(i)].topY) /
                                k;
            EXPECT_GT(pitch, 16.0f * s.lineSpacing) << c.text;
        }
    }
}

} // namespace
