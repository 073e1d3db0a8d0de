// HUD name plates made the way the example's scripts make them, on a real Lua state: the text's
// quads and the texture they are drawn with after the font's texture was rebuilt, the glyphs as a
// camera draws them, and the example's HUD script (its atlas from the example's own art, the plate
// over a signpost and the tile overlay) in a rendered frame.
#include "WorldFixture.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Font.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Utf8Codec.h"
#include "script/LuaState.h"
#include "support/BundleBuilder.h"
#include "support/LuaHarness.h"
#include "world/hud/HudImageMesh.h"
#include "world/hud/HudTextMesh.h"
#include "world/hud/WorldTileMesh.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace {

using engine::CharacterInfo;
using engine::Color;
using Zor::HudTextMesh;

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const std::string kArt = ZOR_EXAMPLE_ART;

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

luacases::LuaFolderReader g_scripts({ZOR_EXAMPLE_SCRIPTS});

struct HudNamePlateTest : worldtest::WorldTest {
    std::unique_ptr<script::LuaState> state;

    // The example's HUD atlas bundle, from its art files as zor-bundle packs them.
    void WriteBundles() override {
        WriteManifest({{"atlas/hud.ab", {}}});
        WriteBundle("atlas/hud.ab", "hud", [](enginetest::BundleBuilder& b) {
            std::ifstream atlas(kArt + "/hud_atlas.json");
            b.Json("hud", "atlas", nlohmann::json::parse(atlas));
            b.File("pages/hud_0.png", FileBytes(kArt + "/pages/hud_0.png"));
        });
    }
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(kFontFile)) << "install fonts-wqy-microhei (scripts/setup.sh)";
        engine::Font::SetDefaultFontFiles({kFontFile});
        engine::Screen::SetResolution(1280, 720); // UI font scale 1
        state = std::make_unique<script::LuaState>(g_scripts.Hook());
        Zor::LuaBinder::Bind(*state);
        Zor::DelegateFactory::Init();
        state->Start();
        luacases::RegisterStep(state->L(), engine.get());
    }
    void TearDown() override {
        engine.reset();
        state->Dispose();
        engine::Font::ResetStatics();
        WorldTest::TearDown();
    }

    // A name plate as a script makes one: a new object with a HudTextMesh in the default font.
    HudTextMesh* ScriptPlate(const std::string& text, bool outline, bool enableZ) {
        state->DoString("local go = Engine.GameObject.Create('NamePlate')\n"
                        "local name = go:AddComponent('Zor.HudTextMesh')\n"
                        "name.font = Engine.Font.GetDefault()\n"
                        "name.fontSize = 28\n"
                        "name.showOutline = " +
                        std::string(outline ? "true" : "false") + "\nname.enableZ = " +
                        (enableZ ? "true" : "false") + "\nname.text = '" + text + "'\n");
        auto* plate = engine::GameObject::Find("NamePlate")->GetComponent<HudTextMesh>();
        EXPECT_NE(plate, nullptr);
        return plate;
    }
};

// Every quad of the line samples its character's glyph as the font holds it now.
void ExpectQuadsOnTheFontsGlyphs(const HudTextMesh& plate, const std::string& text, int size, int perChar) {
    const engine::Font& font = *plate.font();
    const auto& uv = const_cast<HudTextMesh&>(plate).mesh()->uv();
    std::size_t q = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t ch = 0;
        i += engine::utf8::DecodeAt(text, i, ch);
        CharacterInfo g;
        ASSERT_TRUE(font.GetCharacterInfo(ch, g, size));
        for (int k = 0; k < perChar; ++k, ++q) {
            SCOPED_TRACE(testing::Message() << "quad " << q);
            ASSERT_LT(4 * q + 3, uv.size());
            EXPECT_EQ(uv[4 * q], g.uvTopLeft);
            EXPECT_EQ(uv[4 * q + 1], g.uvTopRight);
            EXPECT_EQ(uv[4 * q + 2], g.uvBottomRight);
            EXPECT_EQ(uv[4 * q + 3], g.uvBottomLeft);
        }
    }
    EXPECT_EQ(uv.size(), 4 * q);
}

TEST_F(HudNamePlateTest, AScriptsPlateDrawsWithItsFontsCurrentTextureAfterTheTextureWasRebuilt) {
    engine::Font::SetAtlasLimits(128, 1024);
    const std::string text = "Zor 城市";
    for (const bool enableZ : {false, true}) {
        SCOPED_TRACE(enableZ ? "depth-tested" : "plain");
        engine::Font::SetDefaultFontFiles({kFontFile}); // a new default font, its texture small
        HudTextMesh* plate = ScriptPlate(text, true, enableZ);
        Frames(1);
        engine::Font* font = plate->font();
        ASSERT_EQ(font, engine::Font::GetDefault());
        engine::MeshRenderer* renderer = plate->meshRenderer();
        ASSERT_NE(renderer->sharedMaterial(), nullptr) << "the renderer draws the font's glyphs";
        if (enableZ) {
            EXPECT_NE(renderer->sharedMaterial(), font->material()) << "a copy";
            EXPECT_EQ(renderer->sharedMaterial()->GetFloat("_ZTestMode"), 4.0f);
        } else {
            EXPECT_EQ(renderer->sharedMaterial(), font->material());
        }
        EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), font->texture());
        ExpectQuadsOnTheFontsGlyphs(*plate, text, 28, 9);

        // More glyphs than the texture holds (as other texts of the same font ask for): it grows.
        const engine::Texture2D* before = font->texture();
        const int beforeWidth = before->width();
        const int rebuilds = font->textureRebuildCount();
        font->RequestCharactersInTexture(std::string_view("地图世界军队资源战斗报告名称城堡森林河流山"), 48);
        ASSERT_GT(font->textureRebuildCount(), rebuilds);
        ASSERT_GT(font->texture()->width(), beforeWidth);
        EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), font->texture()) << "at once, before a frame";
        ExpectQuadsOnTheFontsGlyphs(*plate, text, 28, 9);
        Frames(1);
        EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), font->texture());
        ExpectQuadsOnTheFontsGlyphs(*plate, text, 28, 9);
        engine::Object::DestroyImmediate(plate->gameObject());
        Frames(1);
    }
}

TEST_F(HudNamePlateTest, ACameraDrawsThePlatesGlyphsAsTheFontTextureHasThem) {
    // One unit a pixel: the camera's 160 x 60 texture shows world x -80..80, y -30..30.
    auto* target = engine::ObjectStore::Create<engine::RenderTexture>(160, 60, 24);
    camera->SetTargetTexture(target);
    camera->orthographic = true;
    camera->orthographicSize = 30;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    HudTextMesh* plate = ScriptPlate("Hg", false, false);
    plate->SetFontSize(32);
    plate->transform()->SetPosition({0, 0, 10});
    Frames(1);
    ASSERT_EQ(plate->mesh()->vertexCount(), 8);

    // What the glyphs cover in the font texture (white in the plate's colour, on black) against
    // what the camera drew: a plate drawn without the glyph texture would fill its whole quads.
    const engine::Texture2D& texture = *plate->font()->texture();
    double inTexture = 0, quadArea = 0;
    for (int q = 0; q < 2; ++q) {
        const auto& uv = plate->mesh()->uv();
        const int x0 = static_cast<int>(uv[4 * q].x * texture.width() + 0.5f);
        const int x1 = static_cast<int>(uv[4 * q + 1].x * texture.width() + 0.5f);
        const int y0 = static_cast<int>(uv[4 * q + 3].y * texture.height() + 0.5f);
        const int y1 = static_cast<int>(uv[4 * q].y * texture.height() + 0.5f);
        quadArea += static_cast<double>(x1 - x0) * (y1 - y0);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                inTexture += texture.GetPixel(x, y).a;
            }
        }
    }
    const engine::RenderTexture& screen = *target;
    double drawn = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            drawn += screen.GetPixel(x, y).r;
        }
    }
    ASSERT_GT(inTexture, 50.0);
    EXPECT_LT(inTexture, quadArea * 0.8) << "glyphs do not fill their boxes";
    EXPECT_NEAR(drawn, inTexture, inTexture * 0.1);
}

// The example's HUD script over a signpost 20 ahead of the camera, in the camera's view.
TEST_F(HudNamePlateTest, TheExamplesHudDrawsItsNamePlateAndTilesBesideTheSignpost) {
    engine::Screen::SetResolution(640, 360);
    camera->gameObject()->SetName("WorldCamera");
    camera->transform()->SetPosition({0, 5, 0});
    camera->transform()->LookAt({0, 0, 30});
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    engine::GameObject::Create("Signpost")->transform()->SetPosition({0, 2, 20});
    engine::LogCapture log;
    state->DoString(
        "hud = require('game.hud')\n"
        "hud.Start('tester')\n"
        "for i = 1, 60 do hud.Update(0, 3); step(1); if hud.summary.namePlate then break end end\n"
        "hud.Update(1, 3)\n");
    EXPECT_TRUE(log.Contains("[demo] hud: loading the HUD atlas hud@atlas/hud.ab"));
    EXPECT_TRUE(log.Contains("[demo] hud: atlas hud@atlas/hud.ab loaded, sprite bar_fill 60 x 6"));
    EXPECT_TRUE(
        log.Contains("[demo] hud: name plate \"tester\" over the signpost, 7 coloured tiles beside it"));
    EXPECT_TRUE(log.Contains("[demo] hud: the bar shows 1 of 3 rounds"));
    Frames(2);

    auto* fill = engine::GameObject::Find("Signpost/NamePlate/BarFill")->GetComponent<Zor::HudImageMesh>();
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->percent(), 1.0f / 3.0f);
    // What the frame shows: the tiles' colours at half strength over black (tile_1 red (230, 60,
    // 50), tile_2 green, tile_3 blue), the name in its yellow and the bar's green fill.
    const engine::RenderTexture& screen = *engine::RenderPipeline::screen();
    int red = 0, green = 0, blue = 0, name = 0, bar = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const Color c = screen.GetPixel(x, y);
            auto near = [&](float r, float g, float b) {
                return std::abs(c.r - r) < 0.04f && std::abs(c.g - g) < 0.04f && std::abs(c.b - b) < 0.04f;
            };
            red += near(0.45f, 0.12f, 0.1f);
            green += near(0.12f, 0.33f, 0.14f);
            blue += near(0.1f, 0.22f, 0.43f);
            name += c.r > 0.8f && c.g > 0.75f && c.b < 0.7f;
            bar += near(80 / 255.0f, 210 / 255.0f, 90 / 255.0f);
        }
    }
    EXPECT_GT(red, 4);
    EXPECT_GT(green, 4);
    EXPECT_GT(blue, 4);
    EXPECT_GT(name, 4);
    EXPECT_GT(bar, 2);
}

} // namespace
