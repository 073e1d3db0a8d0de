#include "engine/core/Clipboard.h"
#include "support/CoreTest.h"

#include <regex>

using namespace Zor;
using engine::Platform;
using engine::RuntimePlatform;

namespace {
struct UtilityPathsTest : coretest::CoreTest {};
} // namespace

TEST_F(UtilityPathsTest, PersistentFoldersPerPlatform) {
    auto& s = Platform::Settings();
    s.currentDirectory = "C:\\game";
    s.persistentDataPath = "/sdcard/app";
    s.streamingAssetsPath = "/apk/assets";
    struct Case {
        RuntimePlatform platform;
        bool is64;
        const char* persistent;
        const char* luaFolder;
        const char* streamingBase;
        const char* name;
    } cases[] = {
        {RuntimePlatform::LinuxPlayer, true, "C:/game/PersistentData", "lua64", "file:///apk/assets",
         "unkown"},
        {RuntimePlatform::WindowsPlayer, false, "C:/game/PersistentData", "lua", "", "windows"},
        {RuntimePlatform::WindowsEditor, true, "C:/game/PersistentData", "lua64", "file:///apk/assets",
         "editor"},
        {RuntimePlatform::Android, true, "/sdcard/app/PersistentData", "lua64", "/apk/assets", "android"},
        {RuntimePlatform::IPhonePlayer, true, "/sdcard/app/PersistentData", "lua64", "file:///apk/assets",
         "ios"},
        {RuntimePlatform::WebGLPlayer, true, "/sdcard/app/PersistentData", "lua", "/apk/assets", "unkown"},
    };
    for (const auto& c : cases) {
        s.platform = c.platform;
        s.is64Bit = c.is64;
        Utility::ResetForTests();
        EXPECT_EQ(Utility::GetRuntimePersistentDataPath(), c.persistent) << c.name;
        EXPECT_EQ(Utility::GetRuntimeDownloadPath(), std::string(c.persistent) + "/download");
        EXPECT_EQ(Utility::GetRuntimeLuaFolderName(), c.luaFolder) << c.name;
        EXPECT_EQ(Utility::GetRuntimeLuaPath(), std::string(c.persistent) + "/" + c.luaFolder);
        EXPECT_EQ(Utility::GetStreamingAssetsBaseUrl(), c.streamingBase) << c.name;
        EXPECT_EQ(Utility::GetCurrentPlatformName(), c.name);
    }
}

TEST_F(UtilityPathsTest, WindowsPlayerTakesItsResourceBaseFromConfig) {
    Platform::Settings().platform = RuntimePlatform::WindowsPlayer;
    coretest::WriteText(Persistent("config.ini"), "ResCdnUrl = https://cdn.example/res\n");
    EXPECT_EQ(Utility::GetStreamingAssetsBaseUrl(), "https://cdn.example/res");
    EXPECT_EQ(Utility::MakeSeparateResourceUrl("a\\b.ab"), "https://cdn.example/res/a/b.ab");
}

TEST_F(UtilityPathsTest, SeparateResourceUrlPrefersThePersistentCopy) {
    coretest::WriteText(Persistent("ui/x.ab"), "x");
    EXPECT_EQ(Utility::MakeSeparateResourceUrl("ui/x.ab"), "file://" + Persistent("ui/x.ab"));
    EXPECT_EQ(Utility::MakeSeparateResourceUrl("ui/y.ab"),
              "file://" + Platform::Settings().streamingAssetsPath + "/ui/y.ab");
    Platform::Settings().platform = RuntimePlatform::WebGLPlayer;
    EXPECT_EQ(Utility::MakeSeparateResourceUrl("ui/x.ab"),
              Platform::Settings().streamingAssetsPath + "/ui/x.ab");
}

TEST_F(UtilityPathsTest, FixedFolders) {
    auto& s = Platform::Settings();
    s.dataPath = "/game/Data";
    s.currentDirectory = "/game";
    EXPECT_EQ(Utility::GetServerConfigPath(), "/game/../config/txt/server");
    EXPECT_EQ(Utility::GetLuaCorePathInEditor(), "/game/Data/Core/LuaScripts");
    EXPECT_EQ(Utility::GetLuaI18NPathInEditor(), "/game/Data/I18N");
    EXPECT_EQ(Utility::MakeSqliteConfigFullPath("a.db"), "/game/PersistentData/sqlites/a.db");
    EXPECT_EQ(Utility::GetAssetBundleMainifestName(), "Resource");
    EXPECT_EQ(Utility::GetCurrentDirectory(), "/game");
}

TEST(UtilityPathText, CombineAndDirectoryName) {
    struct {
        const char *a, *b, *combined;
    } combine[] = {{"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"", "b", "b"}, {"a", "", "a"}, {"a", "/b", "/b"}};
    for (const auto& c : combine)
        EXPECT_EQ(Utility::CombinePath(c.a, c.b), c.combined);
    struct {
        const char *path, *dir;
    } dirs[] = {{"a/b/c.txt", "a/b"}, {"c.txt", ""}, {"/c.txt", "/"}, {"a\\b.txt", "a"}};
    for (const auto& c : dirs)
        EXPECT_EQ(Utility::GetDirectoryName(c.path), c.dir);
}

TEST_F(UtilityPathsTest, ScreenScaleHelpers) {
    struct {
        int w, h;
        float fontScale;
        int matchRatio;
    } cases[] = {{1280, 720, 1.0f, 0},
                 {2560, 1080, 1.5f, 1},
                 {1080, 1920, 0.84375f, 0},
                 {2400, 1080, 1.5f, 1},
                 {1024, 768, 0.8f, 0}};
    for (const auto& c : cases) {
        engine::Screen::SetResolution(c.w, c.h);
        EXPECT_FLOAT_EQ(Utility::GetUIFontScale(), c.fontScale) << c.w << "x" << c.h;
        EXPECT_EQ(Utility::GetScreenMatchRatio(), c.matchRatio) << c.w << "x" << c.h;
    }
    Platform::Settings().safeArea = {10, 0, 1260, 720};
    EXPECT_EQ(Utility::GetSafeArea(), (engine::SafeArea{10, 0, 1260, 720}));
}

TEST(UtilityProcess, IpTextGuidAndClipboard) {
    struct {
        std::uint32_t ip;
        const char* text;
    } ips[] = {{0x7F000001u, "127.0.0.1"},
               {0xC0A80A01u, "192.168.10.1"},
               {0u, "0.0.0.0"},
               {0xFFFFFFFFu, "255.255.255.255"}};
    for (const auto& c : ips) {
        EXPECT_EQ(Utility::IpToString(c.ip), c.text);
        EXPECT_EQ(Utility::StringToIp(c.text), c.ip);
    }
    for (const char* bad : {"1.2.3", "1.2.3.4.5", "256.1.1.1", "a.b.c.d", "1.2.3.4 ", ""})
        EXPECT_EQ(Utility::StringToIp(bad), 0u) << bad;

    std::string a = Utility::CreateGUID(), b = Utility::CreateGUID();
    EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]{32}"))) << a;
    EXPECT_NE(a, b);

    Utility::CopyToClipboard("copied");
    EXPECT_EQ(engine::Clipboard::GetText(), "copied");
    EXPECT_EQ(Utility::WX_ACCESS_OK, "access:ok");
    EXPECT_TRUE(Utility::GetWxLauncherFullParam().empty());
}
