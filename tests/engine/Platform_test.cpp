#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

struct PlatformTest : ::testing::Test {
    enginetest::TestFolder folder;
    void SetUp() override {
        Log::SetEcho(false);
        Platform::Reset(folder.str());
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        Platform::Reset();
        PlayerPrefs::Reload();
    }
};

} // namespace

TEST_F(PlatformTest, SettingsAreInjectableAndRequestsRecorded) {
    Platform::Settings().platform = RuntimePlatform::Android;
    Platform::Settings().screenWidth = 1920;
    Platform::Settings().screenHeight = 1080;
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_FALSE(Application::isWebGL());
    EXPECT_EQ(Application::currentDirectory(), folder.str());
    // No safe area set means the whole screen.
    EXPECT_EQ(Screen::safeArea(), (SafeArea{0, 0, 1920, 1080}));

    Application::OpenURL("https://example.invalid/a");
    Application::Quit(3);
    EXPECT_EQ(Platform::Requests().openedUrls.size(), 1u);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Platform::Requests().quitCode, 3);

    Environment::SetTickCountSource([] { return std::int32_t{-5}; });
    EXPECT_EQ(Environment::TickCount(), -5);
}

TEST_F(PlatformTest, PreferencesSurviveARestartAndKeepTheirTypes) {
    PlayerPrefs::SetInt("report_107", 1);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "quote \" and \\ backslash");
    PlayerPrefs::Reload(); // as if the process started again

    EXPECT_EQ(PlayerPrefs::GetInt("report_107"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "quote \" and \\ backslash");
    // A key of another type reads as the default, as does a missing one.
    EXPECT_EQ(PlayerPrefs::GetInt("name", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");

    PlayerPrefs::DeleteKey("report_107");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("report_107"));
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
}

TEST_F(PlatformTest, DamagedPreferencesFileIsLoggedAndStartsEmpty) {
    std::filesystem::create_directories(Application::persistentDataPath());
    std::ofstream(PlayerPrefs::FilePath()) << "{ not json";
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("a", 4), 4);
    EXPECT_TRUE(capture.Contains(LogType::Error, "PlayerPrefs: unreadable file"));
    PlayerPrefs::SetInt("a", 5);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
}
