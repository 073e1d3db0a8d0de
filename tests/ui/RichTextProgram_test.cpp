// What the rich-text shader draws: emoji frames stepped by the frame time over simulated time,
// underlines in their vertex colour, glyphs from the font texture, and the grey mix.
#include "RichTextFixture.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Time.h"
#include "engine/render/FragmentProgram.h"
#include "engine/render/Texture2D.h"
#include "ui/richtext/RichTextProgram.h"

#include <gtest/gtest.h>

namespace richtexttest {
namespace {

using engine::Color;
using engine::FragmentInput;
using engine::Vector4;

struct RichTextProgramTest : RichTextTest {
    engine::Material* material = nullptr;
    engine::Texture2D* frames = nullptr;
    // Four frames side by side, one pixel each: red, green, blue, white.
    void SetUp() override {
        RichTextTest::SetUp();
        frames = engine::ObjectStore::Create<engine::Texture2D>(4, 1);
        frames->filterMode = engine::FilterMode::Point;
        const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
        for (int x = 0; x < 4; ++x) {
            frames->SetPixel(x, 0, colors[x]);
        }
        frames->Apply();
        material = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Zor/UI/RichText"));
        material->SetTexture("_EmojiTex", frames);
        material->SetFloat("_FrameTime", 0.25f);
    }
    // A fragment of the first frame's centre of an emoji of four frames a quarter wide.
    FragmentInput Emoji() const {
        FragmentInput in;
        in.color = Color(1, 1, 1, 1);
        in.uv0 = Vector4(-0.25f, 4, 0, 0);
        in.uv1 = Vector4(0.125f, 0.5f, 0, 0);
        in.material = material;
        return in;
    }
};

TEST_F(RichTextProgramTest, TheEngineUsesItForTheShader) {
    const engine::FragmentProgram& program = engine::FragmentPrograms::Find("Zor/UI/RichText");
    const FragmentInput in = Emoji();
    EXPECT_EQ(program(in), Zor::RichTextProgram::Shade(in));
    EXPECT_EQ(program(in), Color(1, 0, 0, 1));
}

TEST_F(RichTextProgramTest, EmojiStepOneFrameEveryFrameTime) {
    const Color expected[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                              {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}};
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        ASSERT_FLOAT_EQ(engine::Time::time(), 0.25f * static_cast<float>(step));
        EXPECT_EQ(Zor::RichTextProgram::Shade(Emoji()), expected[step]);
        Frames(1, 0.25f);
    }
    material->SetFloat("_FrameTime", 0);
    EXPECT_EQ(Zor::RichTextProgram::Shade(Emoji()), Color(1, 0, 0, 1)) << "no frame time: the first frame";
}

TEST_F(RichTextProgramTest, UnderlinesAreSolidGlyphsSampleTheFontAndGrayMixesToGrey) {
    FragmentInput underline;
    underline.color = Color(0.2f, 0.4f, 0.6f, 1);
    underline.uv0 = underline.uv1 = Vector4(-1, -1, 0, 0);
    underline.material = material;
    EXPECT_EQ(Zor::RichTextProgram::Shade(underline), underline.color);

    FragmentInput glyph;
    glyph.color = Color(1, 0, 0, 0.5f);
    glyph.uv0 = Vector4(0.5f, 0.5f, 0, 0);
    glyph.material = material;
    EXPECT_EQ(Zor::RichTextProgram::Shade(glyph), engine::FragmentPrograms::Default(glyph));

    material->SetFloat("_GrayValue", 1);
    const Color grey = Zor::RichTextProgram::Shade(Emoji());
    const float g = Color(1, 0, 0, 1).grayscale();
    EXPECT_FLOAT_EQ(grey.r, g);
    EXPECT_FLOAT_EQ(grey.g, g);
    EXPECT_FLOAT_EQ(grey.b, g);
}

} // namespace
} // namespace richtexttest
