// Fonts: glyphs are found only at the size and style they were requested at (what the rich-text
// and HUD code looks up at the real size), whitespace and missing glyphs are cached too, one upload
// per request; the real font through FreeType; the built-in font and the font files.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/FreeTypeGlyphSource.h"
#include "support/UiFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

using FontTest = uitest::UiTest;

void ExpectSameMetrics(const CharacterInfo& got, const CharacterInfo& want, const char* what) {
    EXPECT_EQ(got.index, want.index) << what;
    EXPECT_EQ(got.size, want.size) << what;
    EXPECT_EQ(got.style, want.style) << what;
    EXPECT_EQ(got.advance, want.advance) << what;
    EXPECT_EQ(got.minX, want.minX) << what;
    EXPECT_EQ(got.maxX, want.maxX) << what;
    EXPECT_EQ(got.minY, want.minY) << what;
    EXPECT_EQ(got.maxY, want.maxY) << what;
}

TEST_F(FontTest, GlyphsAreFoundAtTheSizeAndStyleTheyWereRequestedAt) {
    uitest::FixedGlyphSource* source = nullptr;
    Font* font = MakeFixedFont(&source);
    EXPECT_TRUE(font->dynamic());
    EXPECT_EQ(font->fontSize(), 16);
    CharacterInfo info;
    EXPECT_FALSE(font->GetCharacterInfo(U'g', info, 20)) << "never requested";

    const int uploads = font->texture()->uploadCount();
    font->RequestCharactersInTexture("gA \xE4\xB8\xAD", 20);
    EXPECT_EQ(font->texture()->uploadCount(), uploads + 1) << "one upload per request";
    for (char32_t c : std::u32string(U"gA \u4E2D")) {
        ASSERT_TRUE(font->GetCharacterInfo(c, info, 20));
        ExpectSameMetrics(info, source->Info(c, 20, FontStyle::Normal), "size 20");
    }
    EXPECT_FALSE(font->GetCharacterInfo(U'g', info, 19));
    EXPECT_FALSE(font->GetCharacterInfo(U'g', info, 20, FontStyle::Bold));
    EXPECT_FALSE(font->GetCharacterInfo(U'g', info)) << "size 0 is the font's own (16)";

    ASSERT_TRUE(font->GetCharacterInfo(U' ', info, 20));
    EXPECT_EQ(info.advance, 5) << "whitespace is found with its advance";
    EXPECT_EQ(info.minX, info.maxX);

    // The glyph's corners in the texture hold its coverage.
    ASSERT_TRUE(font->GetCharacterInfo(U'A', info, 20));
    const Texture2D* t = font->texture();
    EXPECT_LT(info.uvBottomLeft.x, info.uvTopRight.x);
    EXPECT_LT(info.uvBottomLeft.y, info.uvTopRight.y);
    EXPECT_EQ(info.uvTopLeft, Vector2(info.uvBottomLeft.x, info.uvTopRight.y));
    EXPECT_NEAR((info.uvTopRight.x - info.uvBottomLeft.x) * static_cast<float>(t->width()), 8, 1e-4);
    EXPECT_EQ(t->GetPixel(static_cast<int>(info.uvBottomLeft.x * static_cast<float>(t->width())),
                          static_cast<int>(info.uvBottomLeft.y * static_cast<float>(t->height())))
                  .a,
              1.0f);

    // Missing glyphs are cached empty; asking again renders nothing.
    const int renders = source->renders;
    font->RequestCharactersInTexture(U"\tgA\u0001", 20);
    EXPECT_EQ(source->renders, renders + 2);
    ASSERT_TRUE(font->GetCharacterInfo(U'\u0001', info, 20));
    EXPECT_EQ(info.advance, 0);
    EXPECT_EQ(info.glyphWidth(), 0);
    font->RequestCharactersInTexture(U"gA", 20, FontStyle::Bold);
    ASSERT_TRUE(font->GetCharacterInfo(U'A', info, 20, FontStyle::Bold));
    EXPECT_EQ(info.advance, 11);
    EXPECT_EQ(font->metrics(20).lineHeight, 21);
}

TEST_F(FontTest, TheRealFontRendersLatinAndChineseThroughFreeType) {
    Font* font = RealFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "wqy-microhei");
    EXPECT_TRUE(font->HasCharacter(U'A'));
    EXPECT_TRUE(font->HasCharacter(U'\u4E2D'));
    const LineMetrics m = font->metrics(20);
    EXPECT_GT(m.ascent, 10);
    EXPECT_GE(m.descent, 1);
    EXPECT_GE(m.lineHeight, 21) << "at least size + 1";

    font->RequestCharactersInTexture(U"A\u4E2D ", 20);
    font->RequestCharactersInTexture(U"A", 20, FontStyle::Bold);
    font->RequestCharactersInTexture(U"H", 20);
    font->RequestCharactersInTexture(U"H", 20, FontStyle::Italic);
    CharacterInfo a;
    CharacterInfo zh;
    CharacterInfo space;
    CharacterInfo bold;
    CharacterInfo italic;
    ASSERT_TRUE(font->GetCharacterInfo(U'A', a, 20));
    ASSERT_TRUE(font->GetCharacterInfo(U'\u4E2D', zh, 20));
    ASSERT_TRUE(font->GetCharacterInfo(U' ', space, 20));
    ASSERT_TRUE(font->GetCharacterInfo(U'A', bold, 20, FontStyle::Bold));
    CharacterInfo upright;
    ASSERT_TRUE(font->GetCharacterInfo(U'H', upright, 20));
    ASSERT_TRUE(font->GetCharacterInfo(U'H', italic, 20, FontStyle::Italic));
    EXPECT_GT(a.advance, 5);
    EXPECT_GT(a.glyphWidth(), 5);
    EXPECT_GT(a.glyphHeight(), 10);
    EXPECT_EQ(a.minY, 0) << "a capital sits on the baseline";
    EXPECT_NEAR(zh.advance, 20, 2) << "an ideograph is about an em wide";
    EXPECT_LT(zh.minY, 0);
    EXPECT_GT(space.advance, 0);
    EXPECT_EQ(space.glyphWidth(), 0);
    EXPECT_EQ(space.glyphHeight(), 0);
    EXPECT_EQ(bold.advance, a.advance + 1) << "bold adds max(1, size / 16)";
    EXPECT_GT(bold.glyphWidth(), a.glyphWidth());
    EXPECT_EQ(italic.advance, upright.advance) << "italic adds no advance";
    EXPECT_GT(italic.maxX, upright.maxX) << "the top is sheared to the right";
}

TEST_F(FontTest, FilesThatAreNoFontsAreRefusedWithAnError) {
    LogCapture log;
    EXPECT_EQ(Font::CreateFromFile(folder.str() + "/missing.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "missing.ttf"));
    const std::string junk = folder.str() + "/junk.ttf";
    std::ofstream(junk) << "not a font at all";
    EXPECT_EQ(Font::CreateFromFile(junk), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "junk.ttf"));
    EXPECT_EQ(Font::CreateFromMemory({1, 2, 3}, 0, "bytes"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "'bytes' is no font"));
    std::string error;
    EXPECT_EQ(FreeTypeGlyphSource::Open({}, 0, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(FontTest, TheBuiltInFontIsTheFirstReadableFileOfItsList) {
    LogCapture log;
    EXPECT_EQ(Font::DefaultFontFiles().size(), 3u);
    EXPECT_EQ(Font::DefaultFontFiles()[1], kRealFontFile);
    Font::SetDefaultFontFiles({folder.str() + "/none.ttf", kRealFontFile});
    Font* font = Font::GetDefault();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "wqy-microhei");
    EXPECT_EQ(Font::GetDefault(), font);
    EXPECT_EQ(font->hideFlags(), HideFlags::DontUnloadUnusedAsset);

    Font::SetDefaultFontFiles({folder.str() + "/none.ttf"});
    EXPECT_EQ(Font::GetDefault(), nullptr);
    EXPECT_EQ(Font::GetDefault(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1u) << "one error line naming the files";
    EXPECT_TRUE(log.Contains(LogType::Error, "none.ttf"));
}

std::vector<std::uint8_t> RealFontBytes() {
    std::ifstream in(uitest::UiTest::kRealFontFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(FontTest, BundlesCarryFontsWithTheirFace) {
    LogCapture log;
    const std::vector<std::uint8_t> bytes = RealFontBytes();
    ASSERT_FALSE(bytes.empty()) << "install fonts-wqy-microhei (scripts/setup.sh)";
    BundleArchive archive;
    archive.bundleName = "fonts.ab";
    archive.assets = {{"Main", "font", "fonts/main.ttc"},
                      {"Mono", "font", "fonts/main.ttc", 1},
                      {"NoSuchFace", "font", "fonts/main.ttc", 7},
                      {"Broken", "font", "fonts/broken.ttf"}};
    archive.files["fonts/main.ttc"] = bytes;
    archive.files["fonts/broken.ttf"] = {'n', 'o'};
    std::optional<BundleArchive> read = BundleArchive::Read(archive.Write());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->assets[0].face, 0);
    EXPECT_EQ(read->assets[1].face, 1) << "the face travels in the asset's options";

    AssetBundle* bundle = AssetBundle::LoadFromArchive(std::move(*read));
    ASSERT_NE(bundle, nullptr);
    Font* main = bundle->LoadAsset<Font>("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name(), "Main");
    EXPECT_TRUE(main->HasCharacter(U'\u4E2D'));
    EXPECT_EQ(bundle->LoadAsset<Font>("Main"), main);
    Font* mono = bundle->LoadAsset<Font>("Mono");
    ASSERT_NE(mono, nullptr);
    EXPECT_NE(mono, main);
    EXPECT_EQ(bundle->LoadAsset<Font>("NoSuchFace"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<Font>("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot load Broken (font)"));
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("Main"), nullptr) << "a font is no texture";
}

TEST_F(FontTest, ThePlayersOwnFontsAreFilesUnderResources) {
    enginetest::TestFolder data;
    Platform::Reset(data.str());
    const std::filesystem::path fonts =
        std::filesystem::path(Application::dataPath()) / "Resources" / "fonts";
    std::filesystem::create_directories(fonts);
    std::filesystem::copy_file(kRealFontFile, fonts / "title.ttc");
    std::ofstream(fonts / "broken.ttf") << "no font";
    Font* title = Resources::LoadFont("fonts/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->name(), "fonts/title");
    EXPECT_EQ(Resources::LoadFont("fonts/title"), title) << "the same font while it lives";
    LogCapture log;
    EXPECT_EQ(Resources::LoadFont("fonts/broken"), nullptr);
    EXPECT_EQ(Resources::LoadFont("fonts/none"), nullptr);
    EXPECT_EQ(Resources::LoadTexture("fonts/title"), nullptr) << "fonts and textures are apart";

    // A name never leaves the folder, even where a font lies outside it.
    std::filesystem::copy_file(kRealFontFile, std::filesystem::path(Application::dataPath()) / "outside.ttc");
    EXPECT_NE(Resources::LoadFont("fonts/../fonts/title"), nullptr) << "a step that stays inside is fine";
    for (const std::string& name : std::vector<std::string>{"../outside", "fonts/../../outside",
                                                            Application::dataPath() + "/outside"}) {
        EXPECT_EQ(Resources::LoadFont(name), nullptr) << name;
        EXPECT_TRUE(log.Contains(LogType::Error, "Resources.LoadFont: '" + name +
                                                     "' names no file inside the Resources folder"))
            << name;
    }
    Platform::Reset();
}

} // namespace
