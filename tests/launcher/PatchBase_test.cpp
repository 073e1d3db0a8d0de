// Where the patches of a version file live, per platform.
#include "core/config/SimpleConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "launcher/AppLauncher.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct PatchBaseTest : ::testing::Test {
    enginetest::TestFolder folder;
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Platform::Reset(folder.str());
    }
    void TearDown() override { engine::Platform::Reset(); }
    std::string Base(const std::string& versionFile) {
        const std::string path = folder.str() + "/version.ini";
        std::ofstream(path, std::ios::binary) << versionFile;
        return Zor::AppLauncher::GetPatchFullPathByVersionConfig(Zor::SimpleConfig(path));
    }
};

TEST_F(PatchBaseTest, ThePlatformNameAndThePatchFolderFollowTheBase) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* name;
    } cases[] = {{engine::RuntimePlatform::LinuxPlayer, "unkown"},
                 {engine::RuntimePlatform::Android, "android"},
                 {engine::RuntimePlatform::IPhonePlayer, "ios"},
                 {engine::RuntimePlatform::WindowsPlayer, "windows"},
                 {engine::RuntimePlatform::WindowsEditor, "editor"}};
    for (const Case& c : cases) {
        engine::Platform::Settings().platform = c.platform;
        EXPECT_EQ(Base("PatchBaseUrl = http://h/cdn\n"), std::string("http://h/cdn/") + c.name + "/patch");
    }
}

TEST_F(PatchBaseTest, BackslashesTurnIntoSlashesAndNoBaseGivesNothing) {
    EXPECT_EQ(Base("PatchBaseUrl = http:\\\\h\\cdn\\\n"), "http://h/cdn/unkown/patch");
    EXPECT_EQ(Base("Version = 1.0.0\n"), "");
    EXPECT_EQ(Base("PatchBaseUrl =\n"), "");
}

} // namespace
