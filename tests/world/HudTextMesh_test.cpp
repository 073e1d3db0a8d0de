// The HUD text line on a real font: quads per character with and without the outline, the render
// size and scale from the UI font scale, the pivot shift, and rebuilds on the font's notice and on
// the screen-resize manager's call.
#include "HudFixture.h"
#include "core/components/ScreenResizeManager.h"
#include "engine/core/Application.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/Utf8Codec.h"
#include "world/hud/HudTextMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using engine::CharacterInfo;
using engine::Vector3;
using worldtest::HudTest;
using Zor::HudTextMesh;

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct HudTextTest : HudTest {
    engine::Font* font = nullptr;

    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(kFontFile)) << "install fonts-wqy-microhei (scripts/setup.sh)";
        font = engine::Font::CreateFromFile(kFontFile);
        ASSERT_NE(font, nullptr);
        engine::Screen::SetResolution(1280, 720); // UI font scale 1
    }
    void TearDown() override {
        engine::Font::SetAtlasLimits(512, 4096);
        HudTest::TearDown();
    }
    HudTextMesh* Text(const std::string& text, bool outline, engine::Font* with = nullptr) {
        auto* t = engine::GameObject::Create("label")->AddComponent<HudTextMesh>();
        t->SetFont(with ? with : font);
        t->SetText(text);
        t->SetShowOutline(outline);
        return t;
    }
    std::vector<CharacterInfo> Glyphs(const std::string& text, int size) const {
        std::vector<CharacterInfo> out;
        for (std::size_t i = 0; i < text.size();) {
            char32_t ch = 0;
            i += engine::utf8::DecodeAt(text, i, ch);
            CharacterInfo info;
            EXPECT_TRUE(font->GetCharacterInfo(ch, info, size));
            out.push_back(info);
        }
        return out;
    }
};

// The glyph quads (top left, top right, bottom right, bottom left) of a line, before the pivot
// shift, and the box around them and the origin.
struct Line {
    std::vector<Vector3> glyphCorners;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};
Line Layout(const std::vector<CharacterInfo>& glyphs, float s, int characterSpace) {
    Line line;
    float x = 0;
    for (const CharacterInfo& g : glyphs) {
        const float l = g.minX * s + x, r = g.maxX * s + x, t = g.maxY * s, b = g.minY * s;
        for (const Vector3& v : {Vector3(l, t, 0), Vector3(r, t, 0), Vector3(r, b, 0), Vector3(l, b, 0)}) {
            line.glyphCorners.push_back(v);
            line.minX = std::min(line.minX, v.x);
            line.maxX = std::max(line.maxX, v.x);
            line.minY = std::min(line.minY, v.y);
            line.maxY = std::max(line.maxY, v.y);
        }
        x += s * g.advance + characterSpace;
    }
    return line;
}

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST_F(HudTextTest, LatinAndChineseLinesWithAndWithoutTheOutline) {
    struct Case {
        const char* text;
        bool outline;
        engine::Vector2 pivot;
        int characterSpace;
    };
    const Case cases[] = {
        {"Hp", true, {0.5f, 0.5f}, 0},
        {"Hp", false, {0.0f, 1.0f}, 3},
        {"城市名", true, {1.0f, 0.0f}, 0},
        {"城市名", false, {0.5f, 0.5f}, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << (c.outline ? " outlined" : " plain"));
        HudTextMesh* t = Text(c.text, c.outline);
        t->SetPivot(c.pivot);
        t->SetCharacterSpace(c.characterSpace);
        t->SetColor({1, 0, 1, 1});
        Frames(1);
        const std::vector<CharacterInfo> glyphs = Glyphs(c.text, 32);
        const Line line = Layout(glyphs, 1.0f, c.characterSpace);
        const int perChar = c.outline ? 9 : 1;
        const engine::Mesh& mesh = *t->mesh();
        ASSERT_EQ(mesh.vertexCount(), static_cast<int>(glyphs.size()) * 4 * perChar);
        ASSERT_EQ(mesh.triangles().size(), glyphs.size() * 6 * perChar);
        const float w = line.maxX - line.minX, h = line.maxY - line.minY;
        EXPECT_NEAR(t->bounds().size().x, w, 1e-3);
        EXPECT_NEAR(t->bounds().size().y, h, 1e-3);
        const float centreY = (line.minY + line.maxY) / 2;
        const Vector3 shift(w * c.pivot.x, h * (c.pivot.y - 0.5f) + centreY, 0);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const int glyphQuad = static_cast<int>(i) * perChar + perChar - 1;
            for (int k = 0; k < 4; ++k) {
                ExpectNear(mesh.vertices()[4 * glyphQuad + k], line.glyphCorners[4 * i + k] - shift);
            }
            EXPECT_EQ(mesh.uv()[4 * glyphQuad], glyphs[i].uvTopLeft);
            EXPECT_EQ(mesh.uv()[4 * glyphQuad + 2], glyphs[i].uvBottomRight);
            EXPECT_EQ(mesh.colors()[4 * glyphQuad], engine::Color(1, 0, 1, 1));
            const int q = 4 * glyphQuad;
            EXPECT_EQ(std::vector<int>(mesh.triangles().begin() + 6 * glyphQuad,
                                       mesh.triangles().begin() + 6 * glyphQuad + 6),
                      (std::vector<int>{q, q + 1, q + 2, q, q + 2, q + 3}));
        }
        engine::Object::DestroyImmediate(t->gameObject());
    }
}

TEST_F(HudTextTest, TheEightOutlineQuadsSitAroundTheGlyphInTheOutlineColour) {
    HudTextMesh* t = Text("W", true);
    Frames(1);
    const auto& v = t->mesh()->vertices();
    const float d = 0.8f, e = d * 0.707f;
    const float offsets[8][2] = {{d, 0}, {0, d}, {-d, 0}, {0, -d}, {e, e}, {e, -e}, {-e, e}, {-e, -e}};
    for (int q = 0; q < 8; ++q) {
        SCOPED_TRACE(q);
        EXPECT_NEAR(v[4 * q].x - v[32].x, offsets[q][0], 1e-4);
        EXPECT_NEAR(v[4 * q].y - v[32].y, offsets[q][1], 1e-4);
        EXPECT_NEAR(t->mesh()->colors()[4 * q].r, 0.3f, 1.0f / 255);
    }

    t->SetOutlineDistance(2.0f);
    Frames(1);
    EXPECT_NEAR(t->mesh()->vertices()[0].x - t->mesh()->vertices()[32].x, 2.0f, 1e-4)
        << "rebuilt with the new offsets";
}

TEST_F(HudTextTest, TheRenderSizeFollowsTheUiFontScaleAndTheQuadsAreScaledBackUp) {
    struct Case {
        int width, height, renderSize;
        float scale;
    };
    for (const Case& c : {Case{1024, 576, 25, 1.28f}, Case{1600, 900, 40, 1.0f}}) {
        SCOPED_TRACE(c.renderSize);
        engine::Screen::SetResolution(c.width, c.height);
        HudTextMesh* t = Text("H", false);
        t->SetPivot({0, 0.5f});
        Frames(1);
        const CharacterInfo g = Glyphs("H", c.renderSize)[0];
        const float top = g.maxY * c.scale, bottom = g.minY * c.scale;
        const float centreY = (std::max(0.0f, top) + std::min(0.0f, bottom)) / 2;
        const auto& v = t->mesh()->vertices();
        EXPECT_NEAR(v[1].x - v[0].x, (g.maxX - g.minX) * c.scale, 1e-3);
        EXPECT_NEAR(v[0].y, top - centreY, 1e-3);
        engine::Object::DestroyImmediate(t->gameObject());
    }
    // The vertical outline offset is scaled with the glyph, the horizontal one is not.
    engine::Screen::SetResolution(1024, 576);
    HudTextMesh* t = Text("H", true);
    Frames(1);
    const auto& v = t->mesh()->vertices();
    EXPECT_NEAR(v[0].x - v[32].x, 0.8f, 1e-4);
    EXPECT_NEAR(v[4].y - v[32].y, 0.8f * 1.28f, 1e-4);
}

TEST_F(HudTextTest, AnEmptyTextDrawsOneSpaceAndNoFontDrawsNothing) {
    HudTextMesh* t = Text("", true);
    EXPECT_EQ(t->text(), " ");
    Frames(1);
    EXPECT_EQ(t->mesh()->vertexCount(), 36);
    auto* none = engine::GameObject::Create("none")->AddComponent<HudTextMesh>();
    none->SetText("abc");
    Frames(1);
    EXPECT_EQ(none->mesh()->vertexCount(), 0);
}

TEST_F(HudTextTest, ARebuiltFontTextureRebuildsTheTextsOfThatFontAtOnce) {
    engine::Font::SetAtlasLimits(64, 128);
    engine::Font* small = engine::Font::CreateFromFile(kFontFile);
    engine::Font* other = engine::Font::CreateFromFile(kFontFile);
    HudTextMesh* mine = Text("Ab", false, small);
    HudTextMesh* theirs = Text("Ab", false, other);
    Frames(1);
    const int mineUploads = mine->mesh()->uploadCount();
    const int theirUploads = theirs->mesh()->uploadCount();
    const int rebuilds = small->textureRebuildCount();
    small->RequestCharactersInTexture(std::string_view("城市名称地图世界军队资源"), 48);
    ASSERT_GT(small->textureRebuildCount(), rebuilds);
    EXPECT_EQ(mine->mesh()->uploadCount(), mineUploads + 1) << "at once, before any frame";
    EXPECT_EQ(theirs->mesh()->uploadCount(), theirUploads);
    CharacterInfo a;
    ASSERT_TRUE(small->GetCharacterInfo(U'A', a, 32)) << "asked again by the rebuild";
    EXPECT_EQ(mine->mesh()->uv()[0], a.uvTopLeft);

    mine->OnScreenResize();
    EXPECT_EQ(mine->mesh()->uploadCount(), mineUploads + 2);
    engine::Object::DestroyImmediate(mine->gameObject());
    small->RequestCharactersInTexture(std::string_view("城市名称地图世界军队资源战斗报告"), 60);
    SUCCEED() << "a destroyed text is no longer told";
}

TEST_F(HudTextTest, AScreenResizeRebuildsTheEnabledTextsAtTheNewRenderSize) {
    auto* resize = keeper->AddComponent<Zor::ScreenResizeManager>();
    struct Case {
        const char* name;
        bool enabled;
    };
    for (const Case& c : {Case{"shown", true}, Case{"hidden", false}}) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(1280, 720);
        Frames(1);
        HudTextMesh* t = Text("H", false);
        t->SetPivot({0, 0.5f});
        Frames(1);
        t->SetEnabled(c.enabled);
        const int uploads = t->mesh()->uploadCount();
        const float width = t->mesh()->vertices()[1].x - t->mesh()->vertices()[0].x;
        engine::Screen::SetResolution(1024, 576); // UI font scale 0.8: rendered at 25, scaled 1.28
        Frames(1);
        if (c.enabled) {
            EXPECT_EQ(t->mesh()->uploadCount(), uploads + 1) << "once, by the manager's call";
            const CharacterInfo g = Glyphs("H", 25)[0];
            EXPECT_NEAR(t->mesh()->vertices()[1].x - t->mesh()->vertices()[0].x, (g.maxX - g.minX) * 1.28f,
                        1e-3);
        } else {
            EXPECT_EQ(t->mesh()->uploadCount(), uploads) << "a disabled text is not told";
            EXPECT_EQ(t->mesh()->vertices()[1].x - t->mesh()->vertices()[0].x, width);
        }
        engine::Object::DestroyImmediate(t->gameObject());
    }
    engine::Screen::SetResolution(1280, 720);
    Frames(1);
    EXPECT_FALSE(resize->resizeDelegate) << "a destroyed text left the manager's call";
}

} // namespace

namespace {

// Square glyphs of side size / 2 with an advance of size, for a fixed-size font of size 16.
struct BoxGlyphs final : engine::GlyphSource {
    bool HasGlyph(char32_t) const override { return true; }
    engine::LineMetrics Metrics(int size) const override { return {size, 0, size + 1}; }
    std::optional<engine::GlyphBitmap> Render(char32_t ch, int size, engine::FontStyle style) override {
        engine::GlyphBitmap g;
        g.info.index = ch;
        g.info.size = size;
        g.info.style = style;
        g.info.advance = size;
        g.info.maxX = g.width = size / 2;
        g.info.maxY = g.height = size / 2;
        g.alpha.assign(static_cast<std::size_t>(g.width * g.height), 255);
        return g;
    }
};

TEST_F(HudTextTest, AFixedSizeFontDrawsAtItsOwnSizeAndMissingSizesFallBackBelowThenAbove) {
    engine::Font* fixed = engine::Font::CreateFromSource(std::make_unique<BoxGlyphs>(), "boxes", false, 16);
    fixed->RequestCharactersInTexture(std::string_view("A"), 16);
    fixed->RequestCharactersInTexture(std::string_view("B"), 15);
    fixed->RequestCharactersInTexture(std::string_view("C"), 17);
    HudTextMesh* t = Text("ABCD", false, fixed);
    t->SetPivot({0, 0.5f});
    Frames(1);
    const auto& v = t->mesh()->vertices();
    ASSERT_EQ(v.size(), 16u);
    // Scale 32 / 16 = 2: A is 8 x 8 at 16 (16 wide), B 7 x 7 at 15, C 8 x 8 at 17, D has no glyph.
    EXPECT_FLOAT_EQ(v[1].x - v[0].x, 16);
    EXPECT_FLOAT_EQ(v[4].x, 32) << "A advanced 2 * 16";
    EXPECT_FLOAT_EQ(v[5].x - v[4].x, 14) << "B from size 15";
    EXPECT_FLOAT_EQ(v[8].x, 32 + 30) << "B advanced 2 * 15";
    EXPECT_FLOAT_EQ(v[9].x - v[8].x, 16) << "C from size 17";
    EXPECT_EQ(v[12], v[14]) << "D: an empty quad";
    EXPECT_FLOAT_EQ(v[12].x, 32 + 30 + 34);
}

} // namespace
