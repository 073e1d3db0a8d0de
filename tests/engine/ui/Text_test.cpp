// The Text graphic: its mesh is the generator's quads in their order (top left, top right, bottom
// right, bottom left), it follows its canvas's scale factor and its font's texture, equal writes
// mark nothing, its layout sizes, and its stored settings.
#include "GraphicsHelpers.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/text/FontUpdateTracker.h"
#include "engine/ui/text/Text.h"

using namespace engine;
using uitest::Pos;
using uitest::RebuildNow;

namespace {

struct TextTest : uitest::UiTest {
    Canvas* canvas = nullptr;
    uitest::FixedGlyphSource* source = nullptr;
    Font* font = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        font = MakeFixedFont(&source);
    }
    Text* Make(const std::string& text, Vector2 size = {200, 100}) {
        RectTransform* rect = MakeRect("Text", canvas->transform(), size);
        rect->SetPivot({0, 1});
        auto* t = rect->gameObject()->AddComponent<Text>();
        t->SetFont(font);
        t->SetFontSize(20);
        t->SetText(text);
        return t;
    }
};

TEST_F(TextTest, TheMeshIsTheGeneratorsQuadsInTheirOrder) {
    Text* text = Make("Hi <b>you</b>");
    RebuildNow(text);
    const VertexHelper& mesh = text->builtMesh();
    ASSERT_EQ(mesh.currentVertCount(), 5 * 4);
    EXPECT_EQ(mesh.currentIndexCount() / 6, 5);
    EXPECT_EQ(Pos(mesh, 0), Vector2(1, 0)) << "top left first";
    EXPECT_EQ(Pos(mesh, 1), Vector2(9, 0));
    EXPECT_EQ(Pos(mesh, 2), Vector2(9, -15));
    EXPECT_EQ(Pos(mesh, 3), Vector2(1, -15));
    EXPECT_EQ(text->cachedTextGenerator().quadCount(), 5);
    EXPECT_EQ(text->mainTexture(), font->texture());
    CharacterInfo info;
    EXPECT_TRUE(font->GetCharacterInfo(U'y', info, 20, FontStyle::Bold));

    text->SetFont(nullptr);
    RebuildNow(text);
    EXPECT_EQ(text->builtMesh().currentVertCount(), 0) << "no font draws nothing";
}

TEST_F(TextTest, EqualWritesMarkNothingAndEveryPropertyMarksTheVertices) {
    Text* text = Make("abc");
    RebuildNow(text);
    text->SetText("abc");
    text->SetFontSize(20);
    text->SetFont(font);
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetLineSpacing(1);
    EXPECT_FALSE(text->verticesDirty());
    const std::function<void()> writes[] = {
        [&] { text->SetText("abd"); },
        [&] { text->SetFontSize(21); },
        [&] { text->SetFontStyle(FontStyle::Italic); },
        [&] { text->SetLineSpacing(1.5f); },
        [&] { text->SetSupportRichText(false); },
        [&] { text->SetAlignment(TextAnchor::LowerRight); },
        [&] { text->SetAlignByGeometry(true); },
        [&] { text->SetHorizontalOverflow(HorizontalWrapMode::Overflow); },
        [&] { text->SetVerticalOverflow(VerticalWrapMode::Overflow); },
        [&] { text->SetResizeTextForBestFit(true); },
        [&] { text->SetResizeTextMinSize(5); },
        [&] { text->SetResizeTextMaxSize(50); },
        [&] { text->SetColor(Color::red); },
    };
    int i = 0;
    for (const auto& write : writes) {
        write();
        EXPECT_TRUE(text->verticesDirty()) << "write " << i++;
        RebuildNow(text);
    }
}

TEST_F(TextTest, TextsFollowTheirCanvasScaleFactorAndTheirFontsTexture) {
    Text* text = Make("Hi");
    canvas->scaleFactor = 0.84375f;
    EXPECT_FLOAT_EQ(text->pixelsPerUnit(), 0.84375f);
    text->OnCanvasScaleFactorChanged();
    EXPECT_TRUE(text->verticesDirty());
    RebuildNow(text);
    EXPECT_EQ(text->cachedTextGenerator().generationSize(), 16);
    EXPECT_EQ(Pos(text->builtMesh(), 0), Vector2(1.25f, 0));

    // A rebuilt font texture marks every enabled text of that font.
    Text* other = Make("xyz");
    Text* disabled = Make("q");
    disabled->SetEnabled(false);
    RebuildNow(other);
    EXPECT_EQ(FontUpdateTracker::TextsOf(font), (std::vector<Text*>{text, other}));
    Text::RebuildForFont(font);
    EXPECT_TRUE(text->verticesDirty());
    EXPECT_TRUE(other->verticesDirty());

    RebuildNow(text);
    RebuildNow(other);
    Font::SetAtlasLimits(32, 32);
    Font* small = MakeFixedFont();
    other->SetFont(small);
    RebuildNow(other);
    EXPECT_EQ(FontUpdateTracker::TextsOf(small), (std::vector<Text*>{other}));
    small->RequestCharactersInTexture(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 10);
    EXPECT_EQ(small->textureRebuildCount(), 1);
    EXPECT_TRUE(other->verticesDirty()) << "the font's rebuilt notice reaches its texts";
    EXPECT_FALSE(text->verticesDirty()) << "texts of other fonts stay";
    RebuildNow(other);
    CharacterInfo info;
    EXPECT_TRUE(small->GetCharacterInfo(U'x', info, 16))
        << "the rebuild asked for its glyphs again (at 20 x 0.84375)";
}

TEST_F(TextTest, LayoutSizesAreTheUnwrappedWidthAndTheWrappedHeight) {
    Text* text = Make("aaaa bbbb cccc", {100, 10});
    EXPECT_FLOAT_EQ(text->preferredWidth(), 130);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 41);
    EXPECT_EQ(text->minWidth(), 0);
    EXPECT_EQ(text->flexibleWidth(), -1);
    text->SetFont(nullptr);
    EXPECT_EQ(text->preferredWidth(), 0);
}

TEST_F(TextTest, CopiesKeepEveryStoredSetting) {
    Text* text = Make("Copied <b>text</b>");
    text->SetFontStyle(FontStyle::BoldAndItalic);
    text->SetLineSpacing(1.25f);
    text->SetSupportRichText(false);
    text->SetAlignment(TextAnchor::LowerRight);
    text->SetAlignByGeometry(true);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(24);
    text->SetColor(Color(0, 1, 0, 1));

    const Text* copy = Instantiate(text->gameObject(), canvas->transform())->GetComponent<Text>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->font(), font);
    EXPECT_EQ(copy->text(), "Copied <b>text</b>");
    EXPECT_EQ(copy->fontSize(), 20);
    EXPECT_EQ(copy->fontStyle(), FontStyle::BoldAndItalic);
    EXPECT_FLOAT_EQ(copy->lineSpacing(), 1.25f);
    EXPECT_FALSE(copy->supportRichText());
    EXPECT_EQ(copy->alignment(), TextAnchor::LowerRight);
    EXPECT_TRUE(copy->alignByGeometry());
    EXPECT_EQ(copy->horizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(copy->verticalOverflow(), VerticalWrapMode::Overflow);
    EXPECT_TRUE(copy->resizeTextForBestFit());
    EXPECT_EQ(copy->resizeTextMinSize(), 8);
    EXPECT_EQ(copy->resizeTextMaxSize(), 24);
    EXPECT_EQ(copy->color(), Color(0, 1, 0, 1));
}

} // namespace
