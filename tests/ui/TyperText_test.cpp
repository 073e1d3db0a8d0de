// The typewriter reveal over simulated frames: the visible characters of tagged texts, one more
// every 0.1 s and at most one a frame, the hidden glyphs transparent in every block of the mesh
// (a drop shadow's copies with them), and the renderLen clamp.
#include "TextStyleFixture.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/text/Utf8.h"
#include "ui/textstyle/TyperText.h"

namespace textstyletest {
namespace {

using engine::Color32;
using Zor::TyperText;

struct TyperTextTest : TextStyleTest {
    engine::Text* text = nullptr;
    TyperText* typer = nullptr;
    void SetUp() override {
        TextStyleTest::SetUp();
        text = MakeText("");
        typer = text->gameObject()->AddComponent<TyperText>();
        engine->Step(0.0f);
    }
    // Per quad of the mesh: whether it is drawn (not fully transparent).
    std::string Shown() {
        const engine::VertexHelper& mesh = Mesh(text);
        std::string out;
        for (int q = 0; q < mesh.currentVertCount() / 4; ++q) {
            out += ColorAt(mesh, 4 * q) == Color32(0, 0, 0, 0) ? '.' : '#';
        }
        return out;
    }
};

TEST_F(TyperTextTest, TheVisibleCharactersAreThoseWithAQuad) {
    const struct {
        const char* source;
        const char* visible;
    } cases[] = {
        {"<color=#ff0000>Hi</color> you", "Hiyou"},        {"a\tb\r\nc", "abc"},
        {"<b>bo</b><i>ld</i> <size=30>s</size>", "bolds"}, {"<href=go>link</href>", "link"},
        {"中文 <color=red>字</color>", "中文字"},          {"", ""},
    };
    for (const auto& c : cases) {
        typer->SetText(c.source);
        EXPECT_EQ(text->text(), c.source) << "the text component shows the tagged text";
        EXPECT_EQ(typer->text(), c.visible) << c.source;
        if (std::string(c.source).find("href") == std::string::npos) { // a link tag is RichText's
            Mesh(text);
            EXPECT_EQ(text->cachedTextGenerator().quadCount(),
                      static_cast<int>(engine::utf8::CodePointCount(c.visible)))
                << "one quad per visible character: " << c.source;
        }
    }
}

TEST_F(TyperTextTest, OneMoreCharacterEveryTimeStepAtMostOneAFrame) {
    typer->SetText("<color=#ff0000>Hi</color> you");
    EXPECT_EQ(typer->renderLen(), 0);
    EXPECT_EQ(Shown(), ".....");
    const struct {
        float dt;
        int renderLen;
        const char* shown;
    } frames[] = {{0.05f, 0, "....."}, {0.05f, 1, "#...."}, {0.25f, 2, "##..."}, {0.0f, 3, "###.."},
                  {0.0f, 3, "###.."},  {0.1f, 4, "####."},  {1.0f, 5, "#####"}};
    for (const auto& f : frames) {
        EXPECT_FALSE(typer->IsTyperTextFinish());
        engine->Step(f.dt);
        EXPECT_EQ(typer->renderLen(), f.renderLen) << f.dt;
        EXPECT_EQ(Shown(), f.shown) << f.renderLen;
        if (f.renderLen == 5) {
            break;
        }
    }
    EXPECT_TRUE(typer->IsTyperTextFinish());
}

TEST_F(TyperTextTest, ADropShadowsCopiesAppearWithTheirGlyphs) {
    text->gameObject()->AddComponent<engine::Shadow>(); // after the typer: its pass sees the text alone
    auto* late = text->gameObject()->AddComponent<TyperText>();
    typer->SetEnabled(false);
    late->SetText("ab c");
    late->SetRenderLen(2);
    const engine::VertexHelper& mesh = Mesh(text);
    ASSERT_EQ(mesh.currentIndexCount() / 6, 6) << "a shadow block and the text";
    std::string shown;
    for (int q = 0; q < 6; ++q) {
        shown += ColorAt(mesh, 6 * q) == Color32(0, 0, 0, 0) ? '.' : '#';
    }
    EXPECT_EQ(shown, "##.##.") << "the third glyph hidden in both blocks";
    late->SetRenderLen(99);
    EXPECT_EQ(late->renderLen(), 3) << "clamped to the length";
    late->SetRenderLen(-4);
    EXPECT_EQ(late->renderLen(), 0);
}

} // namespace
} // namespace textstyletest
