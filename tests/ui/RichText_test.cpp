// Rich text on a real text: the quad index of every emoji and link character for a table of
// markups checked against the generator's own quads, the emoji vertices, underlines and hit
// rectangles of a link over two lines, clicks at the rectangles' edges, a re-wrap without a text
// change, text cut off by the rectangle, missing glyphs, and the guards (no registry, no text).
#include "RichTextFixture.h"
#include "engine/core/ObjectStore.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "ui/richtext/RichTextMarkup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace richtexttest {
namespace {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector4;
using Zor::RichText;

struct Link {
    int begin, end;
    std::string cmd, str;
};

struct MarkupCase {
    const char* name;
    std::string markup;
    std::vector<int> emojiQuads;
    std::u32string textOfQuads;
    std::vector<Link> links;
    std::string shown;
    // Link segments whose first and last characters have glyphs: an emoji has none, and one taller
    // than the line moves the baseline the walk compares, so "box" gets its own segment before it.
    int underlines;
    std::optional<std::string> emojiPattern;
};

std::vector<UIVertex> Quad(const engine::VertexHelper& vh, int quad) {
    std::vector<UIVertex> out(4);
    for (int k = 0; k < 4; ++k) {
        vh.PopulateUIVertex(out[static_cast<std::size_t>(k)], quad * 4 + k);
    }
    return out;
}

TEST_F(RichTextTest, QuadIndicesFromTheMarkupMatchTheGeneratorsQuads) {
    const MarkupCase cases[] = {
        {"the worked example",
         "Hi &12 <href=mail>box &3</href>",
         {2, 6},
         U"Hi&box&",
         {{3, 7, "mail", "box&"}},
         "Hi <quad size=32 width=1/> box <quad size=32 width=1/>",
         1,
         std::nullopt},
        {"Chinese", "你好&12世界", {2}, U"你好&世界", {}, "你好<quad size=32 width=1/>世界", 0, std::nullopt},
        {"colour and link tags around emoji",
         "<color=#ff0000>红&3</color> 看<href=go 1>这里 &12</href>!",
         {1, 5},
         U"红&看这里&!",
         {{3, 6, "go1", "这里&"}},
         "<color=#ff0000>红<quad size=32 width=1/></color> 看这里 <quad size=32 width=1/>!",
         1,
         std::nullopt},
        {"whitespace inside a link",
         "<href=open mail>my box</href>",
         {},
         U"mybox",
         {{0, 5, "openmail", "mybox"}},
         "my box",
         1,
         std::nullopt},
        {"emoji tags, animated and wide",
         "a<emoji=smile/>b <emoji=wide/>",
         {1, 3},
         U"a&b&",
         {},
         "a<quad size=64 width=1/>b <quad size=24 width=2/>",
         0,
         std::nullopt},
        {"two links and a line feed",
         "<href=1>ab</href>\n<href=2>中文</href>",
         {},
         U"ab中文",
         {{0, 2, "1", "ab"}, {2, 4, "2", "中文"}},
         "ab\n中文",
         2,
         std::nullopt},
        {"a character beyond the BMP counts once",
         "😀&3",
         {1},
         U"😀&",
         {},
         "😀<quad size=32 width=1/>",
         0,
         std::nullopt},
        {"an unknown key", "x&99", {1}, U"x&", {}, "x<quad size=1 width=1/>", 0, std::nullopt},
        {"a sprite of no height", "<emoji=flat/>", {0}, U"&", {}, "<quad size=0 width=0/>", 0, std::nullopt},
        {"a replaced emoji pattern",
         ":smile: ok &12",
         {0},
         U"&ok&12",
         {},
         "<quad size=64 width=1/> ok &12",
         0,
         ":(\\w+):"},
    };
    Registry();
    RichText* rich = MakeRichText("");
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.emojiPattern) {
            rich->SetEmojiPattern(*c.emojiPattern);
        }
        rich->SetText(c.markup);
        Frames();
        EXPECT_EQ(rich->uiText()->text(), c.shown);
        EXPECT_EQ(rich->textOfQuads(), c.textOfQuads);
        std::vector<int> quads;
        for (const Zor::EmojiEntity& e : rich->emojiList()) {
            quads.push_back(e.quadIndex);
        }
        EXPECT_EQ(quads, c.emojiQuads);
        ASSERT_EQ(rich->hlinkList().size(), c.links.size());
        for (std::size_t i = 0; i < c.links.size(); ++i) {
            const Zor::HlinkEntity& l = rich->hlinkList()[i];
            EXPECT_EQ(l.beginQuadIndex, c.links[i].begin);
            EXPECT_EQ(l.endQuadIndex, c.links[i].end);
            EXPECT_EQ(l.cmd, c.links[i].cmd);
            EXPECT_EQ(l.str, c.links[i].str);
        }
        // The generator made one quad per character of the text of quads; the underlines follow.
        const engine::VertexHelper& mesh = rich->uiText()->builtMesh();
        EXPECT_EQ(mesh.currentVertCount(), 4 * static_cast<int>(c.textOfQuads.size() + c.underlines));
        for (const Zor::EmojiEntity& e : rich->emojiList()) {
            EXPECT_EQ(Quad(mesh, e.quadIndex)[0].uv0, Vector4(-e.sprite.width, float(e.sprite.frames), 0, 0))
                << "emoji at quad " << e.quadIndex;
        }
        if (c.emojiPattern) {
            rich->SetEmojiPattern(Zor::RichTextMarkup::kDefaultEmojiPattern);
        }
    }
}

TEST_F(RichTextTest, EmojiQuadsCarryTheirFrameInTheUvsAreWhiteAndMoveByTheOffset) {
    Registry();
    RichText* rich = MakeRichText("<color=#ff0000>a&12</color><emoji=smile/>");
    rich->uiText()->SetColor(engine::Color(1, 1, 1, 1));
    Frames();
    const std::vector<UIVertex> before = Quad(rich->uiText()->builtMesh(), 1);
    rich->SetEmojiOffset({1, 2, 0});
    Frames();
    const engine::VertexHelper& mesh = rich->uiText()->builtMesh();
    const std::vector<UIVertex> emoji = Quad(mesh, 1);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const UIVertex& v = emoji[static_cast<std::size_t>(k)];
        EXPECT_EQ(v.uv0, Vector4(-1 / 32.0f, 1, 0, 0));
        const Vector2 unit = RichText::s_emojiUVs[static_cast<std::size_t>(k)];
        EXPECT_FLOAT_EQ(v.uv1.x, 0.25f + unit.x / 32.0f);
        EXPECT_FLOAT_EQ(v.uv1.y, unit.y / 32.0f);
        EXPECT_EQ(v.color, engine::Color32(255, 255, 255, 255)) << "white inside a colour tag";
        EXPECT_EQ(v.position, before[static_cast<std::size_t>(k)].position + engine::Vector3(1, 2, 0));
    }
    const UIVertex smile = Quad(mesh, 2)[2];
    EXPECT_EQ(smile.uv0, Vector4(-0.0625f, 4, 0, 0)) << "four frames of 64 pixels on a 1024 page";
    EXPECT_FLOAT_EQ(smile.uv1.x, 0.0625f);
    EXPECT_FLOAT_EQ(smile.uv1.y, 0);
    EXPECT_EQ(Quad(mesh, 0)[0].color, engine::Color32(255, 0, 0, 255)) << "the glyph keeps its colour";
}

// "ab cdef ghij" in a rectangle 60 wide: "ab cdef " on line 0 (baseline -12), "ghij" on line 1
// (baseline -29); the link covers "cdef ghij".
struct WrappedLinkTest : RichTextTest {
    RichText* rich = nullptr;
    std::vector<std::pair<std::string, std::string>> calls;
    void SetUp() override {
        RichTextTest::SetUp();
        rich = MakeRichText("ab <href=go>cdef ghij</href>", 60, 100);
        rich->uiText()->SetColor(engine::Color(0, 0, 1, 1));
        Frames();
        rich->hlinkClickCallback = RichText::HlinkClickCallback::FromFunction(
            [this](const std::string& cmd, const std::string& str) { calls.emplace_back(cmd, str); });
    }
    // A click at a local point; the event's button afterwards.
    engine::PointerEventData::InputButton Click(const Vector2& local) {
        engine::PointerEventData e(nullptr);
        e.position = ScreenPoint(rich, local);
        rich->OnPointerClick(e);
        return e.button;
    }
};

TEST_F(WrappedLinkTest, ALinkOverTwoLinesHasTwoUnderlinesAndTwoHitRectangles) {
    ASSERT_EQ(rich->hlinkList().size(), 1u);
    const Zor::HlinkEntity& link = rich->hlinkList()[0];
    ASSERT_EQ(link.rectList.size(), 2u);
    EXPECT_EQ(link.rectList[0], engine::Rect::MinMaxRect(20, -12, 52, 0)) << "c..f, glyph height of c";
    EXPECT_EQ(link.rectList[1], engine::Rect::MinMaxRect(0, -29, 32, -13)) << "g..j, g descends 4";

    const engine::VertexHelper& mesh = rich->uiText()->builtMesh();
    ASSERT_EQ(mesh.currentVertCount(), 4 * (10 + 2));
    const struct {
        int quad;
        std::vector<Vector2> corners;
    } underlines[] = {
        {10, {{20, -14}, {52, -14}, {52, -16}, {20, -16}}},
        {11, {{0, -31}, {32, -31}, {32, -33}, {0, -33}}},
    };
    for (const auto& u : underlines) {
        SCOPED_TRACE(u.quad);
        const std::vector<UIVertex> q = Quad(mesh, u.quad);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(Vector2(q[k].position.x, q[k].position.y), u.corners[k]);
            EXPECT_EQ(q[k].uv0, Vector4(-1, -1, 0, 0));
            EXPECT_EQ(q[k].uv1, Vector4(-1, -1, 0, 0));
            EXPECT_EQ(q[k].color, engine::Color32(0, 0, 255, 255)) << "the first glyph's colour";
        }
    }
}

TEST_F(WrappedLinkTest, ClicksHitMinimumEdgesAndMissMaximumEdges) {
    using B = engine::PointerEventData::InputButton;
    const struct {
        Vector2 local;
        bool hit;
    } cases[] = {
        {{20, -12}, true},                                               // lower left corner of line 0
        {{51.9f, -0.1f}, true},  {{52, -6}, false},                      // right edge
        {{30, 0}, false},                                                // top edge
        {{19.9f, -6}, false},                                            // left of it
        {{0, -29}, true},                                                // lower left corner of line 1
        {{31.9f, -13.1f}, true}, {{32, -20}, false}, {{40, -20}, false}, // on line 1 right of the link
    };
    int hits = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.local.x << ", " << c.local.y << ")");
        const B button = Click(c.local);
        hits += c.hit ? 1 : 0;
        EXPECT_EQ(button, c.hit ? B::Middle : B::Left);
        ASSERT_EQ(static_cast<int>(calls.size()), hits) << "one call per click, whichever rectangle";
    }
    EXPECT_EQ(calls.back(), std::make_pair(std::string("go"), std::string("cdefghij")));
}

TEST_F(WrappedLinkTest, AfterAReWrapWithoutATextChangeClicksHitWhereTheLinkIsNow) {
    rich->uiText()->rectTransform()->SetSizeDelta({200, 100});
    Frames();
    ASSERT_EQ(rich->hlinkList()[0].rectList.size(), 1u);
    EXPECT_EQ(rich->hlinkList()[0].rectList[0], engine::Rect::MinMaxRect(20, -12, 88, 0))
        << "c..j on one line";
    EXPECT_EQ(Click({10, -20}), engine::PointerEventData::InputButton::Left) << "where line 1 was";
    EXPECT_EQ(Click({70, -6}), engine::PointerEventData::InputButton::Middle);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(rich->uiText()->builtMesh().currentVertCount(), 4 * (10 + 1));
}

TEST_F(WrappedLinkTest, TheDefaultHandlerLogsTheCommandAndText) {
    rich->hlinkClickCallback = {};
    EXPECT_EQ(Click({30, -6}), engine::PointerEventData::InputButton::Left) << "no callback: nothing";
    auto* other = MakeRichText("<href=open>门</href>");
    engine::PointerEventData e(nullptr);
    e.position = ScreenPoint(other, {8, -6});
    other->OnPointerClick(e);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "RichText:DefaultHlinkClickCallback:cmd = open, str = 门"));
    EXPECT_EQ(e.button, engine::PointerEventData::InputButton::Middle);
}

TEST_F(RichTextTest, OnALargerScreenTheRectanglesStayOnTheGlyphs) {
    // UI font scale 1.5: the text is made at 24 pixels and placed at 2/3 of a pixel a unit.
    engine::Screen::SetResolution(1920, 1080);
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->scaleFactor = 1.5f;
    Frames();
    ASSERT_FLOAT_EQ(canvas->scaleFactor, 1.5f);
    RichText* rich = MakeRichText("ab <href=go>cd</href>");
    ASSERT_EQ(rich->hlinkList()[0].rectList.size(), 1u);
    const engine::Rect r = rich->hlinkList()[0].rectList[0];
    EXPECT_NEAR(r.xMin(), 20, 1e-4) << "as on the reference screen, in local units";
    EXPECT_NEAR(r.xMax(), 36, 1e-4);
    EXPECT_NEAR(r.yMin(), -12, 1e-4);
    EXPECT_NEAR(r.yMax(), 0, 1e-4);
}

TEST_F(RichTextTest, ALineFeedInsideALinkTagShiftsTheIndices) {
    // The link matches the compact text (line feed removed) but not the shown one, whose tag
    // stays literal and makes quads of its own: the emoji's index no longer names its quad.
    Registry();
    RichText* rich = MakeRichText("<href=a\nb>x</href>y&3");
    EXPECT_EQ(rich->uiText()->text(), "<href=a\nb>x</href>y<quad size=32 width=1/>");
    EXPECT_EQ(rich->textOfQuads(), U"xy&");
    ASSERT_EQ(rich->emojiList().size(), 1u);
    EXPECT_EQ(rich->emojiList()[0].quadIndex, 2);
    const int quads = rich->uiText()->builtMesh().currentVertCount() / 4;
    EXPECT_EQ(quads, 7 + 11 + 1 + 1) << "\"<href=a\", \"b>x</href>y\", the placeholder and the link's "
                                        "underline, drawn under the first quad (\"<\")";
}

TEST_F(RichTextTest, TextCutOffLeavesLaterEmojiUnpaintedAndLaterLinksWithoutUnderline) {
    Registry();
    // Line 0 "abcdef " fits a rectangle 60 x 20; the link and the emoji would be on the next lines.
    RichText* rich = MakeRichText("abcdef <href=x>gh</href> &12", 60, 20);
    const engine::VertexHelper& mesh = rich->uiText()->builtMesh();
    ASSERT_EQ(mesh.currentVertCount(), 4 * 6) << "only line 0's quads, no underline";
    EXPECT_EQ(rich->emojiList()[0].quadIndex, 8);
    EXPECT_TRUE(rich->hlinkList()[0].rectList.empty());
    for (int q = 0; q < 6; ++q) {
        EXPECT_GE(Quad(mesh, q)[0].uv0.x, 0) << "glyph " << q << " untouched";
    }
}

TEST_F(RichTextTest, ASegmentWhoseEndHasNoGlyphGetsNeitherUnderlineNorRectangle) {
    Registry();
    RichText* rich = MakeRichText("<href=a>&12</href> <href=b>ok</href>");
    ASSERT_EQ(rich->hlinkList().size(), 2u);
    EXPECT_TRUE(rich->hlinkList()[0].rectList.empty()) << "an emoji has no glyph in the font's texture";
    EXPECT_EQ(rich->hlinkList()[1].rectList.size(), 1u);
    EXPECT_EQ(rich->uiText()->builtMesh().currentVertCount(), 4 * (3 + 1));
}

TEST_F(RichTextTest, WithoutARegistryEmojiUseTheDefaultConfigWithAWarning) {
    RichText* rich = MakeRichText("a&12");
    EXPECT_EQ(rich->uiText()->text(), "a<quad size=1 width=1/>");
    ASSERT_EQ(rich->emojiList().size(), 1u);
    EXPECT_EQ(rich->emojiList()[0].sprite, Zor::EmojiConfig{});
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "RichText:ProcessText no EmojiManager"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(RichTextTest, NoTextIsTheEmptyTextAndAnEqualTextChangesNothing) {
    RichText* rich = MakeRichText("x <href=k>y</href>");
    const int builds = rich->uiText()->rebuildCount();
    rich->SetText(std::string("x <href=k>y</href>"));
    Frames();
    EXPECT_EQ(rich->uiText()->rebuildCount(), builds) << "an equal text does nothing";
    rich->SetUnderlineWeight(5);
    Frames();
    EXPECT_EQ(rich->uiText()->rebuildCount(), builds + 1) << "the other setters always process";
    UIVertex v;
    rich->uiText()->builtMesh().PopulateUIVertex(v, 4 * 2 + 2);
    EXPECT_EQ(v.position.y, -12 - 2 - 5.0f) << "the underline of the new weight";

    rich->SetText(std::nullopt);
    Frames();
    EXPECT_EQ(rich->text(), "");
    EXPECT_EQ(rich->uiText()->text(), "");
    EXPECT_TRUE(rich->hlinkList().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "RichText:text is null"));
}

TEST_F(RichTextTest, TheSizeModesGiveTheEmojiHeight) {
    Registry();
    RichText* rich = MakeRichText("&12<emoji=wide/>");
    const struct {
        int mode;
        std::string shown;
    } cases[] = {
        {0, "<quad size=16 width=1/><quad size=16 width=2/>"},
        {1, "<quad size=32 width=1/><quad size=24 width=2/>"},
        {2, "<quad size=40 width=1/><quad size=40 width=2/>"},
        {7, "<quad size=1 width=1/><quad size=1 width=2/>"},
    };
    rich->SetCustomEmojiHeight(40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        rich->SetEmojiSizeMode(static_cast<Zor::EmojiSizeMode>(c.mode));
        EXPECT_EQ(rich->uiText()->text(), c.shown);
    }
}

TEST_F(RichTextTest, AnInvalidPatternIsRefusedAndTheOldOneKept) {
    RichText* rich = MakeRichText("");
    EXPECT_THROW(rich->SetHrefPattern("<href=(.+?"), std::invalid_argument);
    EXPECT_EQ(rich->hrefPattern(), Zor::RichTextMarkup::kDefaultHrefPattern);
    rich->SetText("<href=a>b</href>");
    EXPECT_EQ(rich->hlinkList().size(), 1u);
}

TEST_F(RichTextTest, TheRegistrysMaterialIsSharedAndGrayingKeepsOneCopyPerComponent) {
    engine::Material* shared = Registry()->GetEmojiMaterial();
    RichText* a = MakeRichText("a");
    RichText* b = MakeRichText("b");
    EXPECT_EQ(a->uiText()->material(), shared);
    EXPECT_EQ(b->uiText()->material(), shared);

    engine::Material* grayA = a->GetGrayMaterial(1);
    EXPECT_EQ(a->GetGrayMaterial(0.5f), grayA) << "one copy per component";
    EXPECT_NE(b->GetGrayMaterial(1), grayA);
    EXPECT_NE(grayA, shared);
    EXPECT_EQ(grayA->shader(), engine::Shader::Find("Zor/UI/RichText"));
    EXPECT_EQ(grayA->GetFloat("_GrayValue"), 0.5f);
    EXPECT_EQ(grayA->GetTexture("_EmojiTex"), shared->GetTexture("_EmojiTex"));
    EXPECT_EQ(shared->GetFloat("_GrayValue"), 0.0f) << "the shared material is untouched";

    engine::Ref<engine::Material> copy(grayA);
    engine::Object::DestroyImmediate(a->gameObject());
    Frames();
    EXPECT_FALSE(copy) << "destroyed with its component";
    EXPECT_TRUE(engine::Ref<engine::Material>(shared));
}

} // namespace
} // namespace richtexttest
