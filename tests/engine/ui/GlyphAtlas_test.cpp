// The glyph atlas: shelves filled left to right and opened upwards, a one-pixel gutter to the
// right and above every box, and the answers when it is full; and the font texture built on it:
// growth (width first) with the glyphs packed again, the cleared cache at the largest size, and
// one rebuilt notice per request.
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "support/UiFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(GlyphAtlasTest, ShelvesFillLeftToRightWithGuttersAndOpenUpwards) {
    GlyphAtlas atlas(16, 16);
    EXPECT_EQ(atlas.Insert(4, 5), (RectInt{0, 0, 4, 5}));
    EXPECT_EQ(atlas.Insert(4, 3), (RectInt{5, 0, 4, 3})) << "a lower box joins the shelf after the gutter";
    EXPECT_EQ(atlas.Insert(3, 6), (RectInt{0, 6, 3, 6})) << "a taller box opens a shelf above the gutter";
    EXPECT_EQ(atlas.Insert(5, 2), (RectInt{10, 0, 5, 2})) << "the first shelf still has room";
    EXPECT_EQ(atlas.Insert(0, 0), (RectInt{0, 0, 0, 0})) << "an empty box takes no room";
    EXPECT_EQ(atlas.Insert(16, 1), std::nullopt) << "no room for the gutter";
    EXPECT_EQ(atlas.Insert(10, 4), (RectInt{4, 6, 10, 4}));
    EXPECT_EQ(atlas.Insert(4, 4), std::nullopt) << "no shelf has room and no new one fits above";
    atlas.Reset(32, 8);
    EXPECT_EQ(atlas.width(), 32);
    EXPECT_EQ(atlas.Insert(4, 4), (RectInt{0, 0, 4, 4})) << "empty again";
}

struct FontTextureTest : uitest::UiTest {
    uitest::FixedGlyphSource* source = nullptr;
    std::vector<std::string> notices;
    int listener = 0;
    void SetUp() override {
        UiTest::SetUp();
        // 32 x 32 first, 64 x 64 at most. Size-10 capitals of the fixed source are 3 x 8 (4 x 9 with the
        // gutter): 24 of them fill a 32 x 32 texture.
        Font::SetAtlasLimits(32, 64);
        listener = Font::AddTextureRebuiltListener([this](Font* f) { notices.push_back(f->name()); });
    }
    // The alpha of the texture at the glyph's lower left pixel.
    static float AlphaAt(const Font* font, const CharacterInfo& info) {
        const Texture2D* t = font->texture();
        const int x = static_cast<int>(info.uvBottomLeft.x * static_cast<float>(t->width()) + 0.5f);
        const int y = static_cast<int>(info.uvBottomLeft.y * static_cast<float>(t->height()) + 0.5f);
        return t->GetPixel(x, y).a;
    }
};

TEST_F(FontTextureTest, AFullTextureGrowsWidthFirstAndKeepsEveryGlyph) {
    Font* font = MakeFixedFont(&source);
    ASSERT_EQ(font->texture()->width(), 32);
    const std::u32string first = U"ABCDEFGHIJKLMNOPQRST";
    font->RequestCharactersInTexture(first, 10);
    EXPECT_EQ(font->textureRebuildCount(), 0);
    EXPECT_TRUE(notices.empty());
    const int uploads = font->texture()->uploadCount();
    EXPECT_GE(uploads, 1);

    font->RequestCharactersInTexture(U"UVWXYZ0123", 10);
    EXPECT_EQ(font->textureRebuildCount(), 1);
    EXPECT_EQ(notices, (std::vector<std::string>{"Fixed"})) << "one notice per request";
    EXPECT_EQ(font->texture()->width(), 64) << "the width doubles first";
    EXPECT_EQ(font->texture()->height(), 32);
    EXPECT_EQ(font->material()->mainTexture(), font->texture());
    for (char32_t c : first + U"UVWXYZ0123") {
        CharacterInfo info;
        ASSERT_TRUE(font->GetCharacterInfo(c, info, 10)) << static_cast<char>(c);
        EXPECT_EQ(info.advance, 5);
        EXPECT_EQ(AlphaAt(font, info), 1.0f) << "the glyph's pixels moved with it: " << static_cast<char>(c);
    }
    EXPECT_EQ(source->renders, 30) << "packing again copies pixels, it renders nothing twice";
}

TEST_F(FontTextureTest, AtTheLargestSizeOnlyTheLastRequestStays) {
    Font::SetAtlasLimits(32, 32);
    Font* font = MakeFixedFont(&source);
    font->RequestCharactersInTexture(U"ABCDEFGHIJKLMNOPQRST", 10);
    font->RequestCharactersInTexture(U"abcdefhikA", 10);
    EXPECT_EQ(font->textureRebuildCount(), 1);
    EXPECT_EQ(notices.size(), 1u);
    CharacterInfo info;
    EXPECT_FALSE(font->GetCharacterInfo(U'B', info, 10)) << "dropped: its text asks again";
    EXPECT_TRUE(font->GetCharacterInfo(U'A', info, 10)) << "asked for again in the last request";
    EXPECT_EQ(AlphaAt(font, info), 1.0f);
    EXPECT_TRUE(font->GetCharacterInfo(U'k', info, 10));
}

TEST_F(FontTextureTest, ListenersAreToldInOrderGuardedAndCanBeRemoved) {
    LogCapture log;
    Font::SetAtlasLimits(32, 32);
    std::vector<int> order;
    const int a = Font::AddTextureRebuiltListener([&](Font*) {
        order.push_back(1);
        throw std::runtime_error("listener fault");
    });
    Font::AddTextureRebuiltListener([&](Font*) { order.push_back(2); });
    Font* font = MakeFixedFont(&source);
    font->RequestCharactersInTexture(U"ABCDEFGHIJKLMNOPQRST", 10);
    font->RequestCharactersInTexture(U"UVWXYZ0123", 10);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(LogType::Exception, "listener fault"));
    Font::RemoveTextureRebuiltListener(a);
    Font::RemoveTextureRebuiltListener(9999);
    font->RequestCharactersInTexture(U"ABCDEFGHIJKLMNOPQRST", 10);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

} // namespace
