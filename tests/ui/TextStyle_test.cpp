// Applying numbered styles to a text (size, colour, and the gradient, drop shadow and outline
// components made again with each application), and the mesh effects on real text meshes: the
// gradient's quad corners, the outline's nine blocks, the underline's metrics.
#include "TextStyleFixture.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Shadow.h"
#include "ui/UIUtil.h"
#include "ui/textstyle/OutlineEx.h"
#include "ui/textstyle/TextGradient.h"
#include "ui/textstyle/TextStyle.h"
#include "ui/textstyle/TextUnderline.h"

namespace textstyletest {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using Zor::OutlineEx;
using Zor::TextGradient;
using Zor::TextStyle;
using Zor::TextStyleInfo;

TextStyleInfo Rich() {
    TextStyleInfo info;
    info.id = 8;
    info.fontSize = 24;
    info.color = Color(0, 1, 0, 1);
    info.hasShadow = true;
    info.shadowColor = Color(0, 0, 1, 1);
    info.shadowDistance = {2, -2};
    info.hasOutline = true;
    info.outlineColor = Color(1, 0, 0, 1);
    info.outlineDistance = {1000, -3};
    info.hasGradient = true;
    info.topColor = Color(1, 1, 0, 1);
    info.bottomColor = Color(0, 1, 1, 1);
    return info;
}

TextStyleInfo Plain() {
    TextStyleInfo info;
    info.id = 9;
    info.fontSize = 16;
    info.color = Color(0.5f, 0.5f, 0.5f, 1);
    return info;
}

using TextStyleApplyTest = TextStyleTest;

TEST_F(TextStyleApplyTest, EachApplicationMakesTheEffectsAgainAndAPlainStyleLeavesNone) {
    ManagerWith({Rich(), Plain()});
    engine::Text* text = MakeText("ab");
    engine::GameObject* go = text->gameObject();
    go->AddComponent<engine::Outline>(); // a template's toolkit outline is a drop shadow too
    auto* style = go->AddComponent<TextStyle>();
    EXPECT_EQ(text->fontSize(), 20) << "nothing applied before id or UpdateText";

    style->SetId(8);
    EXPECT_EQ(style->id(), 8);
    EXPECT_EQ(text->fontSize(), 24);
    EXPECT_EQ(text->color(), Color(0, 1, 0, 1));
    ASSERT_EQ(go->GetComponents<TextGradient>().size(), 1u);
    ASSERT_EQ(go->GetComponents<engine::Shadow>().size(), 1u) << "the template's outline went";
    EXPECT_EQ(go->GetComponents<engine::Outline>().size(), 0u);
    ASSERT_EQ(go->GetComponents<OutlineEx>().size(), 1u);
    auto* gradient = go->GetComponent<TextGradient>();
    EXPECT_EQ(gradient->topColor, Color(1, 1, 0, 1));
    EXPECT_EQ(gradient->bottomColor, Color(0, 1, 1, 1));
    EXPECT_TRUE(gradient->useTextStyle);
    EXPECT_TRUE(gradient->enabled());
    auto* shadow = go->GetComponent<engine::Shadow>();
    EXPECT_EQ(shadow->effectColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(shadow->effectDistance(), Vector2(2, -2));
    auto* outline = go->GetComponent<OutlineEx>();
    EXPECT_EQ(outline->effectColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(outline->effectDistance(), Vector2(600, -3)) << "clamped";
    EXPECT_TRUE(outline->useTextStyle);
    EXPECT_EQ(style->outLineEx(), outline);
    EXPECT_EQ(style->textGradient(), gradient);

    engine::Ref<engine::Shadow> before(shadow);
    style->UpdateText();
    EXPECT_FALSE(before) << "the shadow is destroyed at once";
    ASSERT_EQ(go->GetComponents<engine::Shadow>().size(), 1u) << "and added again";

    style->SetId(9);
    EXPECT_EQ(text->fontSize(), 16);
    EXPECT_EQ(text->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(go->GetComponents<TextGradient>().empty());
    EXPECT_TRUE(go->GetComponents<engine::Shadow>().empty());
    EXPECT_TRUE(go->GetComponents<OutlineEx>().empty());
    EXPECT_EQ(style->outLineEx(), nullptr);

    style->SetId(12);
    EXPECT_EQ(text->fontSize(), 20) << "an unknown number applies the default record";
    EXPECT_EQ(text->color(), Color::white);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(TextStyleApplyTest, WithoutAManagerTheDefaultRecordIsAppliedWithAWarning) {
    engine::Text* text = MakeText("ab");
    text->SetFontSize(31);
    text->gameObject()->AddComponent<engine::Shadow>();
    auto* style = text->gameObject()->AddComponent<TextStyle>();
    style->SetId(8);
    EXPECT_EQ(text->fontSize(), 20);
    EXPECT_TRUE(text->gameObject()->GetComponents<engine::Shadow>().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No TextStyleManager"));
}

TEST_F(TextStyleApplyTest, TheGradientColoursTheTopAndBottomCornersOfEveryGlyph) {
    TextStyleInfo info;
    info.id = 3;
    info.hasGradient = true;
    info.topColor = Color(1, 0, 0, 1);
    info.bottomColor = Color(0, 0, 1, 0.5f);
    ManagerWith({info});
    engine::Text* text = MakeText("ab");
    auto* style = text->gameObject()->AddComponent<TextStyle>();
    style->SetId(3);
    style->textGradient()->SetEnabled(false); // the style's pass does not ask
    const engine::VertexHelper& mesh = Mesh(text);
    ASSERT_EQ(mesh.currentVertCount(), 8);
    const Color32 top(255, 0, 0, 255), bottom(0, 0, 255, 128);
    for (int i : {0, 1, 4, 5}) {
        EXPECT_EQ(ColorAt(mesh, i), top) << i;
    }
    for (int i : {2, 3, 6, 7}) {
        EXPECT_EQ(ColorAt(mesh, i), bottom) << i;
    }

    auto* own = text->gameObject()->GetComponent<TextGradient>();
    own->useTextStyle = false;
    own->SetEnabled(true);
    own->topColor = Color(0, 1, 0, 1);
    EXPECT_EQ(ColorAt(Mesh(text), 0), Color32(0, 255, 0, 255)) << "on its own it is an ordinary effect";
}

TEST_F(TextStyleApplyTest, TheOutlineIsEightShiftedCopiesInPassOrderAndTheTextLast) {
    engine::Text* text = MakeText("a");
    text->SetColor(Color(1, 1, 1, 0.5f));
    auto* outline = text->gameObject()->AddComponent<OutlineEx>();
    outline->useTextStyle = false;
    outline->SetEffectColor(Color(1, 0, 0, 0.5f));
    outline->SetEffectDistance({2, -4});
    const std::vector<engine::UIVertex> original = [&] {
        outline->SetEnabled(false);
        std::vector<engine::UIVertex> stream;
        Mesh(text).GetUIVertexStream(stream);
        outline->SetEnabled(true);
        return stream;
    }();
    ASSERT_EQ(original.size(), 6u);
    const engine::VertexHelper& mesh = Mesh(text);
    ASSERT_EQ(mesh.currentVertCount(), 54) << "nine blocks of the six-vertex stream";
    const float x = 2, y = -4;
    const Vector2 offsets[] = {{0.707f * x, 0.707f * y},
                               {0.707f * x, -0.707f * y},
                               {-0.707f * x, 0.707f * y},
                               {-0.707f * x, -0.707f * y},
                               {0, y},
                               {0, -y},
                               {-x, 0},
                               {x, 0},
                               {0, 0}};
    for (int block = 0; block < 9; ++block) {
        for (int k = 0; k < 6; ++k) {
            const engine::UIVertex& v = mesh.vertices()[static_cast<std::size_t>(block * 6 + k)];
            const engine::Vector3& o = original[static_cast<std::size_t>(k)].position;
            EXPECT_EQ(Vector2(v.position.x, v.position.y),
                      Vector2(o.x + offsets[block].x, o.y + offsets[block].y))
                << "block " << block << " vertex " << k;
            const Color32 expected =
                block < 8 ? Color32(255, 0, 0, 128 * 128 / 255) : Color32(255, 255, 255, 128);
            EXPECT_EQ(v.color, expected) << "block " << block;
        }
    }
    outline->SetUseGraphicAlpha(false);
    EXPECT_EQ(ColorAt(Mesh(text), 0).a, 128) << "the effect's own alpha";

    outline->SetEffectDistance({1000, -1000});
    EXPECT_EQ(outline->effectDistance(), Vector2(600, -600));
    Mesh(text);
    outline->SetEffectDistance({700, -700});
    EXPECT_FALSE(text->verticesDirty()) << "the same clamped value marks nothing";
}

TEST_F(TextStyleApplyTest, UnderlinesFollowEachGlyphsMetricsAndSkipTheGap) {
    engine::Text* text = MakeText("a b");
    text->gameObject()->AddComponent<Zor::TextUnderline>();
    const engine::VertexHelper& mesh = Mesh(text);
    ASSERT_EQ(mesh.currentVertCount(), 16) << "two glyphs, two underlines";
    // Size 20 in the table font: bearing 1, advance 10, top 15; "b" starts after a 5-pixel space.
    const struct {
        int quad;
        Vector2 topLeft, bottomRight;
    } cases[] = {{2, {0, -17}, {10, -19}}, {3, {15, -17}, {25, -19}}};
    for (const auto& c : cases) {
        EXPECT_EQ(Pos(mesh, 4 * c.quad), c.topLeft) << c.quad;
        EXPECT_EQ(Pos(mesh, 4 * c.quad + 1), Vector2(c.bottomRight.x, c.topLeft.y)) << c.quad;
        EXPECT_EQ(Pos(mesh, 4 * c.quad + 2), c.bottomRight) << c.quad;
        EXPECT_EQ(Pos(mesh, 4 * c.quad + 3), Vector2(c.topLeft.x, c.bottomRight.y)) << c.quad;
        EXPECT_EQ(mesh.vertices()[static_cast<std::size_t>(4 * c.quad)].uv0,
                  mesh.vertices()[static_cast<std::size_t>(4 * (c.quad - 2))].uv0)
            << "attributes of the glyph's first vertex";
    }
}

TEST_F(TextStyleApplyTest, ThePathAddressedStyleFollowsTheFamilysRule) {
    ManagerWith({Plain()});
    engine::Text* styled = MakeText("a", "Styled");
    auto* style = styled->gameObject()->AddComponent<TextStyle>();
    MakeText("b", "Plain");
    engine::Transform* root = canvas->transform();
    log.Clear();
    const struct {
        const char* path;
        int afterSet;
    } cases[] = {{"Nothing", 0}, {"Plain", 0}, {"Styled/Deeper", 0}, {"Styled", 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(Zor::UIUtil::GetTextStyle(root, c.path), 0) << c.path;
        Zor::UIUtil::SetTextStyle(root, c.path, 9);
        EXPECT_EQ(Zor::UIUtil::GetTextStyle(root, c.path), c.afterSet) << c.path;
    }
    EXPECT_EQ(style->id(), 9);
    EXPECT_EQ(styled->fontSize(), 16) << "the style applied at once";
    EXPECT_EQ(Zor::UIUtil::GetTextStyle(nullptr, "Styled"), 0);
    EXPECT_TRUE(log.Lines().empty()) << "a missing child or component logs nothing";
}

} // namespace
} // namespace textstyletest
