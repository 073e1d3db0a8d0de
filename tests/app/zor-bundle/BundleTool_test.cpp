#include "BundleTool.h"
#include "core/util/Utility.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextAsset.h"
#include "resources/ResourceFileList.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

using namespace engine;
using nlohmann::json;

namespace {

namespace fs = std::filesystem;

struct BundleToolTest : enginetest::EngineTest {
    fs::path src() const { return folder.path() / "art"; }
    fs::path out() const { return folder.path() / "out"; }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((src() / rel).parent_path());
        std::ofstream(src() / rel, std::ios::binary) << text;
    }
    void WritePng(const std::string& rel, int size) {
        auto png = enginetest::BundleBuilder::Png(size, size);
        Write(rel, std::string(png.begin(), png.end()));
    }
    std::string Describe(const json& bundles) {
        Write("bundles.json", json{{"bundles", bundles}}.dump());
        return (src() / "bundles.json").string();
    }
    void SetUp() override {
        EngineTest::SetUp();
        Write("title.txt", "Zor");
        WritePng("pages/p0.png", 8);
        WritePng("pages/p1.png", 4);
        Write("elements.json", json{{"pages", {"pages/p0.png", "pages/p1.png"}},
                                    {"sprites",
                                     {{{"name", "a"}, {"rect", {0, 0, 4, 4}}},
                                      {{"name", "b"}, {"page", 1}, {"rect", {0, 0, 4, 4}}}}}}
                                   .dump());
        Write("panel.json", json{{"name", "Panel"}, {"children", {{{"name", "c"}}}}}.dump());
    }
    json Good() const {
        return json::array(
            {{{"name", "common.ab"},
              {"assets", {{{"name", "Title"}, {"kind", "text"}, {"file", "title.txt"}}}}},
             {{"name", "atlas/elements.ab"},
              {"dependencies", {"common.ab"}},
              {"assets", {{{"name", "elements"}, {"kind", "atlas"}, {"file", "elements.json"}}}}},
             {{"name", "ui/panel.chs"},
              {"dependencies", {"atlas/elements.ab", "common.ab"}},
              {"assets", {{{"name", "Panel"}, {"kind", "template"}, {"file", "panel.json"}}}}}});
    }
};

TEST_F(BundleToolTest, BuildsBundlesAndTheManifest) {
    std::ostringstream log;
    ASSERT_EQ(zorbundle::Build(Describe(Good()), out().string(), log), 3);
    AssetBundle* resource = AssetBundle::LoadFromFile((out() / "Resource").string());
    ASSERT_NE(resource, nullptr);
    auto* m = resource->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetAllAssetBundles(),
              (std::vector<std::string>{"common.ab", "atlas/elements.ab", "ui/panel.chs"}));
    EXPECT_EQ(m->GetDirectDependencies("ui/panel.chs"),
              (std::vector<std::string>{"atlas/elements.ab", "common.ab"}));
    EXPECT_TRUE(m->GetAssetBundleHash("common.ab").isValid());
    EXPECT_NE(m->GetAssetBundleHash("common.ab"), m->GetAssetBundleHash("atlas/elements.ab"));

    AssetBundle* atlasBundle = AssetBundle::LoadFromFile((out() / "atlas/elements.ab").string());
    ASSERT_NE(atlasBundle, nullptr);
    EXPECT_EQ(atlasBundle->LoadAsset<SpriteAtlas>("elements")->pageCount(), 2);
    AssetBundle* common = AssetBundle::LoadFromFile((out() / "common.ab").string());
    EXPECT_EQ(common->LoadAsset<TextAsset>("Title")->text(), "Zor");

    // The same description gives the same bytes, so the same hashes.
    const Hash128 before = m->GetAssetBundleHash("ui/panel.chs");
    zorbundle::Build(Describe(Good()), (folder.path() / "again").string(), log);
    resource->Unload(true);
    AssetBundle* again = AssetBundle::LoadFromFile((folder.path() / "again" / "Resource").string());
    EXPECT_EQ(
        again->LoadAsset<AssetBundleManifest>("AssetBundleManifest")->GetAssetBundleHash("ui/panel.chs"),
        before);

    std::ostringstream listing;
    zorbundle::List((out() / "ui/panel.chs").string(), listing);
    EXPECT_NE(listing.str().find("bundle ui/panel.chs"), std::string::npos);
    EXPECT_NE(listing.str().find("Panel\ttemplate\tpanel.json"), std::string::npos);
}

TEST_F(BundleToolTest, RefusesBadDescriptionsAndWritesNothing) {
    Write("bad.png", "not an image");
    Write("bad_mesh.json", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 3]})");
    auto with = [&](std::function<void(json&)> change) {
        json b = Good();
        change(b);
        return b;
    };
    struct Case {
        std::string what;
        json bundles;
        std::string message;
    } cases[] = {
        {"cycle", with([](json& b) { b[0]["dependencies"] = {"ui/panel.chs"}; }),
         "dependency cycle: common.ab -> "},
        {"self", with([](json& b) { b[0]["dependencies"] = {"common.ab"}; }), "depends on itself"},
        {"unlisted", with([](json& b) { b[0]["dependencies"] = {"x.ab"}; }), "which is not listed"},
        {"mangled", with([](json& b) { b[0]["name"] = "a.ab/b.ab"; }), "variant rule would change it"},
        {"upper case", with([](json& b) { b[0]["name"] = "Common.ab"; }), "upper-case"},
        {"no extension", with([](json& b) { b[0]["name"] = "common"; }), "no extension"},
        {"unsafe bundle", with([](json& b) { b[0]["name"] = "../common.ab"; }), "not a relative path"},
        {"reserved", with([](json& b) { b[0]["name"] = "Resource"; }), "the manifest's"},
        {"twice", with([](json& b) { b[1]["name"] = "common.ab"; }), "listed twice"},
        {"unsafe file", with([](json& b) { b[0]["assets"][0]["file"] = "../secret"; }),
         "relative path inside"},
        {"bad image", with([](json& b) {
             b[0]["assets"][0] = {{"name", "i"}, {"kind", "texture"}, {"file", "bad.png"}};
         }),
         "not a PNG or JPEG"},
        {"bad kind", with([](json& b) { b[0]["assets"][0]["kind"] = "manifest"; }), "unknown kind"},
        {"bad tree", with([](json& b) { b[2]["assets"][0]["file"] = "title.txt"; }), "not valid JSON"},
        {"bad mesh", with([](json& b) {
             b[0]["assets"][0] = {{"name", "m"}, {"kind", "mesh"}, {"file", "bad_mesh.json"}};
         }),
         "asset \"m\": a triangle index lies outside the vertices"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream log;
        try {
            zorbundle::Build(Describe(c.bundles), out().string(), log);
            ADD_FAILURE() << "built";
        } catch (const zorbundle::BuildError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::exists(out()));
    }
}

TEST_F(BundleToolTest, PacksFontFilesWithTheirFaceAndRefusesWhatIsNoFont) {
    const char* real = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    ASSERT_TRUE(fs::exists(real)) << "install fonts-wqy-microhei (scripts/setup.sh)";
    fs::create_directories(src() / "fonts");
    fs::copy_file(real, src() / "fonts" / "main.ttc");
    Write("fonts/fake.ttf", "not a font");
    Write("fonts/main.txt", "text");
    const json fonts =
        json::array({{{"name", "fonts.ab"},
                      {"assets",
                       {{{"name", "Main"}, {"kind", "font"}, {"file", "fonts/main.ttc"}},
                        {{"name", "Mono"}, {"kind", "font"}, {"file", "fonts/main.ttc"}, {"face", 1}}}}}});
    std::ostringstream log;
    ASSERT_EQ(zorbundle::Build(Describe(fonts), out().string(), log), 1);
    AssetBundle* bundle = AssetBundle::LoadFromFile((out() / "fonts.ab").string());
    ASSERT_NE(bundle, nullptr);
    Font* main = bundle->LoadAsset<Font>("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->HasCharacter(U'\u6587'));
    ASSERT_NE(bundle->LoadAsset<Font>("Mono"), nullptr);

    const std::pair<json, std::string> bad[] = {
        {{{"name", "F"}, {"kind", "font"}, {"file", "fonts/fake.ttf"}}, "is not a font"},
        {{{"name", "F"}, {"kind", "font"}, {"file", "fonts/main.txt"}}, ".ttf, .ttc or .otf"},
        {{{"name", "F"}, {"kind", "font"}, {"file", "fonts/main.ttc"}, {"face", 9}}, "is not a font"},
        {{{"name", "F"}, {"kind", "font"}, {"file", "fonts/main.ttc"}, {"face", "1"}}, "\"face\""},
    };
    for (const auto& [asset, message] : bad) {
        SCOPED_TRACE(asset.dump());
        try {
            zorbundle::Build(Describe(json::array({{{"name", "x.ab"}, {"assets", {asset}}}})),
                             (folder.path() / "refused").string(), log);
            ADD_FAILURE() << "built";
        } catch (const zorbundle::BuildError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST_F(BundleToolTest, TheFileListNamesEveryFileWrittenWithItsCrcSizeVersionAndPriority) {
    json bundles = Good();
    bundles[0]["priority"] = 3;
    bundles[2]["priority"] = 1;
    std::ostringstream log;
    ASSERT_EQ(zorbundle::Build(Describe(bundles), out().string(), log, "v7"), 3);
    std::string expected;
    for (const auto& [name, priority] : std::vector<std::pair<std::string, int>>{
             {"common.ab", 3}, {"atlas/elements.ab", 0}, {"ui/panel.chs", 1}, {"Resource", 0}}) {
        std::ifstream in(out() / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        expected += name + "|" + std::to_string(Zor::Utility::GetCRC32(std::span(bytes))) + "|v7|" +
                    std::to_string(bytes.size()) + "|" + std::to_string(priority) + "\n";
    }
    std::ifstream list(out() / "filelist.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(list), {}), expected);
    EXPECT_EQ(Zor::ResourceFileList((out() / "filelist.txt").string()).GetItemCount(), 4);

    struct Case {
        std::string what;
        std::string version;
        json priority;
        std::string message;
    } refused[] = {
        {"bar in the version", "v|7", 1, "version folder"},
        {"version outside", "../v7", 1, "version folder"},
        {"priority not a number", "v7", "high", "\"priority\" is not a 32-bit integer"},
        {"priority beyond 32 bits", "v7", 1ll << 40, "\"priority\" is not a 32-bit integer"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        bundles[0]["priority"] = c.priority;
        const fs::path elsewhere = folder.path() / "refused";
        try {
            zorbundle::Build(Describe(bundles), elsewhere.string(), log, c.version);
            ADD_FAILURE() << "built";
        } catch (const zorbundle::BuildError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::exists(elsewhere));
    }
}

TEST_F(BundleToolTest, TheCommandBuildsAndLists) {
    const std::string desc = Describe(Good());
    const std::string exe = ZOR_BUNDLE_EXE;
    EXPECT_EQ(std::system((exe + " build " + desc + " " + out().string() + " > /dev/null").c_str()), 0);
    EXPECT_TRUE(fs::exists(out() / "Resource"));
    EXPECT_EQ(std::system((exe + " list " + (out() / "Resource").string() + " > /dev/null").c_str()), 0);
    EXPECT_NE(std::system((exe + " list " + desc + " 2> /dev/null").c_str()), 0);
    EXPECT_FALSE(fs::exists(out() / "filelist.txt"));
    EXPECT_EQ(
        std::system((exe + " build " + desc + " " + out().string() + " --filelist v7 > /dev/null").c_str()),
        0);
    EXPECT_EQ(Zor::ResourceFileList((out() / "filelist.txt").string()).GetItemCount(), 4);
}

} // namespace
