#include "ResourcesFixture.h"
#include "engine/render/TextAsset.h"

#include <gtest/gtest.h>

using namespace Zor;
using engine::LogType;
using restest::ResourcesTest;

namespace {

std::string InfoText(const std::shared_ptr<AssetBundleLoadTask>& t) {
    auto* text = t && t->assetBundle ? t->assetBundle->LoadAsset<engine::TextAsset>("Info") : nullptr;
    return text ? text->text() : "<none>";
}

TEST_F(ResourcesTest, NamesRemapToTheLanguageVariantThenTheDefault) {
    WriteManifest({{"x.en", {}},
                   {"x.ab", {}},
                   {"ui/main.chs", {}},
                   {"ui/main.ab", {}},
                   {"a/b.chs", {}},
                   {"a/b.ab", {}},
                   {"only.ab", {}}});
    struct Case {
        const char* language;
        const char* name;
        const char* expected;
    } cases[] = {
        {"chs", "ui/main", "ui/main.chs"},
        {"chs", "ui/main.ab", "ui/main.chs"},
        {"chs", "ui/main.chs", "ui/main.chs"},
        {"en", "x.ab", "x.en"},
        {"chs", "x", "x.ab"},
        {"chs", "a.ab/b.ab", "a/b.chs"},
        {"en", "a.ab/b.ab", "a/b.ab"},
        {"chs", "only.en", "only.ab"},
        {"chs", "UI/Main.ab", ""},
        {"chs", "nope", ""},
        {"chs", "", ""},
    };
    for (const auto& c : cases) {
        Utility::WriteAppConfig("Language", c.language);
        EXPECT_EQ(bundles().RemapVariant(c.name), c.expected) << c.language << " " << c.name;
    }
    EXPECT_TRUE(bundles().HasAssetBundle("x.en"));
    EXPECT_FALSE(bundles().HasAssetBundle("x")) << "no remap";

    engine::LogCapture log;
    EXPECT_EQ(bundles().LoadAssetBundle("nope.ab"), nullptr);
    EXPECT_TRUE(log.Contains(
        LogType::Error,
        "AssetBundleLoadManager:LoadAssetBundle Failed !!No Such AssetBundle!!abName = nope.ab"));
}

TEST_F(ResourcesTest, DependenciesLoadFirstAndAreReleasedWithTheirLastHolder) {
    WriteManifest({{"main.ab", {"shared.ab", "icons.ab"}},
                   {"other.ab", {"shared.ab"}},
                   {"shared.ab", {}},
                   {"icons.ab", {}}});
    for (const char* n : {"main.ab", "other.ab", "shared.ab", "icons.ab"}) {
        WriteBundle(n, n);
    }
    auto main1 = bundles().LoadAssetBundle("main");
    auto main2 = bundles().LoadAssetBundle("main.ab");
    auto main3 = bundles().LoadAssetBundle("main.ab");
    auto other = bundles().LoadAssetBundle("other.ab");
    ASSERT_EQ(main1, main2);
    EXPECT_EQ(main1->refCount, 3);
    ASSERT_EQ(main1->depends.size(), 2u);
    auto shared = main1->depends[0];
    EXPECT_EQ(shared->abName, "shared.ab");
    EXPECT_EQ(main1->depends[1]->abName, "icons.ab");
    EXPECT_EQ(shared->refCount, 2) << "one per dependent task, not per holder";
    ASSERT_TRUE(WaitBundle(main1));
    ASSERT_TRUE(WaitBundle(other));
    EXPECT_EQ(InfoText(main1), "main.ab");
    EXPECT_TRUE(shared->assetBundle) << "a dependency is loaded before its dependent is done";
    engine::Ref<engine::TextAsset> fromMain = main1->assetBundle->LoadAsset<engine::TextAsset>("Info");

    bundles().UnloadAssetBundle(main1);
    bundles().UnloadAssetBundle(main2);
    EXPECT_TRUE(engine::AssetBundle::FindLoaded("main.ab"));
    bundles().UnloadAssetBundle(main3);
    EXPECT_FALSE(engine::AssetBundle::FindLoaded("main.ab"));
    EXPECT_FALSE(fromMain) << "objects loaded from an unloaded bundle are destroyed";
    EXPECT_FALSE(engine::AssetBundle::FindLoaded("icons.ab"));
    EXPECT_TRUE(engine::AssetBundle::FindLoaded("shared.ab")) << "still held by other.ab";
    EXPECT_EQ(shared->refCount, 1);
    bundles().UnloadAssetBundle(other);
    EXPECT_FALSE(engine::AssetBundle::FindLoaded("shared.ab"));
    EXPECT_EQ(bundles().FindTask("shared.ab"), nullptr);
    bundles().UnloadAssetBundle(nullptr);
}

TEST_F(ResourcesTest, ADependencyCycleIsLoggedAndTreatedAsAbsent) {
    WriteManifest({{"a.ab", {"b.ab"}}, {"b.ab", {"a.ab"}}, {"self.ab", {"self.ab"}}});
    for (const char* n : {"a.ab", "b.ab", "self.ab"}) {
        WriteBundle(n, n);
    }
    engine::LogCapture log;
    auto a = bundles().LoadAssetBundle("a.ab");
    auto self = bundles().LoadAssetBundle("self.ab");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Dependency Cycle!!abName = a.ab, chain = a.ab -> b.ab -> a.ab"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Dependency Cycle!!abName = self.ab"));
    ASSERT_EQ(self->depends.size(), 1u);
    EXPECT_EQ(self->depends[0], nullptr);
    ASSERT_TRUE(WaitBundle(a));
    ASSERT_TRUE(WaitBundle(self));
    EXPECT_EQ(InfoText(a), "a.ab");
    bundles().UnloadAssetBundle(a);
    bundles().UnloadAssetBundle(self);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(ResourcesTest, PersistentCopiesWinAndOnlyPackagedNamesAreScrambled) {
    WriteManifest({{"ui/main.ab", {}}, {"ui/icons.ab", {}}});
    WriteBundle("ui/main.ab", "persistent", {}, true);
    Utility::WriteAppConfig("ConfuseKey", "s3cr3t");
    enginetest::BundleBuilder icons("ui/icons.ab");
    icons.Text("Info", "scrambled");
    icons.WriteTo(packaged() / "s3cr3t_ui" / "s3cr3t_icons.ab");

    engine::LogCapture log;
    EXPECT_EQ(bundles().MakeLoadUrl("ui/main.ab"), "file://" + (persistent() / "ui/main.ab").string());
    auto main = bundles().LoadAssetBundle("ui/main");
    auto iconsTask = bundles().LoadAssetBundle("ui/icons");
    ASSERT_TRUE(WaitBundle(main));
    ASSERT_TRUE(WaitBundle(iconsTask));
    EXPECT_EQ(InfoText(main), "persistent");
    EXPECT_EQ(InfoText(iconsTask), "scrambled");
    EXPECT_EQ(bundles().MakeLoadUrl("ui/icons.ab"),
              "file://" + packaged().string() + "/s3cr3t_ui/s3cr3t_icons.ab");
    EXPECT_TRUE(log.Contains(LogType::Error, "Load Confuse Ab : ui/icons.ab"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find("s3cr3t"), std::string::npos) << line.message;
    }
}

TEST_F(ResourcesTest, AMissingFileFailsTheTaskButNotItsDependents) {
    WriteManifest({{"top.ab", {"gone.ab"}}, {"gone.ab", {}}});
    WriteBundle("top.ab", "top");
    engine::LogCapture log;
    auto top = bundles().LoadAssetBundle("top.ab");
    ASSERT_TRUE(WaitBundle(top));
    EXPECT_EQ(InfoText(top), "top");
    auto gone = top->depends[0];
    ASSERT_TRUE(gone->errorStr.has_value());
    EXPECT_TRUE(gone->errorStr->starts_with(
        "AssetBundleLoadManager:Load AssetBundle Failed!!abName = gone.ab, error = "));
    EXPECT_TRUE(log.Contains(LogType::Error, "Load AssetBundle Failed!!abName = gone.ab"));
    EXPECT_EQ(bundles().LoadAssetBundle("gone.ab"), gone) << "a failed task stays shared until released";
    bundles().UnloadAssetBundle(gone);
    bundles().UnloadAssetBundle(top);
    EXPECT_EQ(bundles().FindTask("gone.ab"), nullptr);
}

TEST_F(ResourcesTest, ABundleStillDownloadingWaitsForItsFile) {
    WriteManifest({{"late.ab", {}}});
    const auto remote = folder.path() / "remote.txt";
    std::ofstream(remote) << "late.ab|1|v1|10|3\n";
    auto& dl = ResourceFileDownloadManager::Instance();
    dl.Init((persistent() / "filelist.txt").string(), remote.string(), "http://127.0.0.1:1");
    // Queued but not started: the test plays the download thread.
    auto info = dl.RequireFile("late.ab");
    ASSERT_NE(info, nullptr);
    info->downloadState = FileDownloadState::Downloading;

    auto task = bundles().LoadAssetBundle("late.ab");
    EXPECT_EQ(task->fileInfo, info);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(bundles().IsLoadTaskDone(task));
        engine->Step(0.016f);
    }
    EXPECT_EQ(task->loadRequest, nullptr) << "no request while the file is downloading";
    WriteBundle("late.ab", "arrived", {}, true);
    info->downloadState = FileDownloadState::Downloaded;
    ASSERT_TRUE(WaitBundle(task));
    EXPECT_EQ(InfoText(task), "arrived");
    bundles().UnloadAssetBundle(task);

    // Given up by the downloader: the task fails instead of waiting for ever.
    info->downloadState = FileDownloadState::DownloadFailed;
    std::filesystem::remove(persistent() / "late.ab");
    auto failed = bundles().LoadAssetBundle("late.ab");
    ASSERT_TRUE(WaitBundle(failed));
    EXPECT_TRUE(failed->errorStr.has_value());
}

TEST_F(ResourcesTest, WithoutAManifestEveryLoadFails) {
    engine::LogCapture log;
    EXPECT_EQ(bundles().LoadAssetBundle("ui/main.ab"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "No Such AssetBundle!!abName = ui/main.ab"));
}

} // namespace
