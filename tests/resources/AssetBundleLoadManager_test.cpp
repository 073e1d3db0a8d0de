#include "ResourcesFixture.h"
#include "engine/render/TextAsset.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "engine/web/WebRequestSystem.h"

#include <gtest/gtest.h>

#include <cstdio>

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

std::string Link(const char* folder, int i) {
    char name[32];
    std::snprintf(name, sizeof name, "%s/%05d.ab", folder, i);
    return name;
}

TEST_F(ResourcesTest, ALongDependencyChainIsRefusedBeyondTheDepthLimitWithoutRecursion) {
    // chain/00000.ab -> chain/00001.ab -> ... -> chain/29999.ab, and a ring of 100 links.
    constexpr int kLinks = 30000;
    constexpr int kLimit = static_cast<int>(AssetBundleLoadManager::MaxDependencyDepth);
    std::vector<restest::ManifestBundle> manifest;
    for (int i = 0; i < kLinks; ++i) {
        manifest.push_back({Link("chain", i), {}});
        if (i + 1 < kLinks) {
            manifest.back().dependencies.push_back(Link("chain", i + 1));
        }
    }
    for (int i = 0; i < 100; ++i) {
        manifest.push_back({Link("ring", i), {Link("ring", (i + 1) % 100)}});
    }
    WriteManifest(manifest);
    const int atLimit = kLinks - kLimit;
    const int deeper = kLinks - kLimit - 44;
    for (int i = deeper; i < kLinks; ++i) {
        WriteBundle(Link("chain", i), Link("chain", i));
    }

    engine::LogCapture log;
    EXPECT_EQ(bundles().LoadAssetBundle(Link("chain", 0)), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "AssetBundleLoadManager:LoadAssetBundle Failed !!Dependency Chain "
                             "Too Deep!!abName = chain/00000.ab, limit = 256"));
    EXPECT_EQ(bundles().LoadAssetBundle(Link("chain", atLimit - 1)), nullptr) << "one link too many";
    for (int i : {0, kLimit - 1, atLimit - 1, kLinks - 1}) {
        EXPECT_EQ(bundles().FindTask(Link("chain", i)), nullptr) << "a refused chain leaves no task";
    }
    EXPECT_EQ(engine::WebRequestSystem::ActiveCount(), 0u) << "and no request";

    // A chain of exactly the limit loads; a later load may reach past it through existing tasks,
    // so a task graph can be deeper than one load may create.
    auto top = bundles().LoadAssetBundle(Link("chain", atLimit));
    ASSERT_NE(top, nullptr);
    auto deep = bundles().LoadAssetBundle(Link("chain", deeper));
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(top->refCount, 2) << "held by the caller and by its dependent";
    ASSERT_TRUE(WaitBundle(deep));
    EXPECT_EQ(InfoText(deep), Link("chain", deeper));
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(),
              static_cast<std::size_t>(kLinks - deeper));
    EXPECT_EQ(InfoText(bundles().FindTask(Link("chain", kLinks - 1))), Link("chain", kLinks - 1));

    bundles().UnloadAssetBundle(deep);
    EXPECT_TRUE(engine::AssetBundle::FindLoaded(Link("chain", atLimit)));
    EXPECT_FALSE(engine::AssetBundle::FindLoaded(Link("chain", deeper)));
    bundles().UnloadAssetBundle(top);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_EQ(bundles().FindTask(Link("chain", kLinks - 1)), nullptr);

    // A cycle is named in its log line, shortened in the middle when it is long.
    log.Clear();
    auto ring = bundles().LoadAssetBundle(Link("ring", 0));
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(log.Contains(
        LogType::Error, "Dependency Cycle!!abName = ring/00000.ab, chain = ring/00000.ab -> ring/00001.ab -> "
                        "ring/00002.ab -> ring/00003.ab -> ring/00004.ab -> ring/00005.ab -> ring/00006.ab "
                        "-> ring/00007.ab -> ... -> ring/00092.ab -> ring/00093.ab -> ring/00094.ab -> "
                        "ring/00095.ab -> ring/00096.ab -> ring/00097.ab -> ring/00098.ab -> ring/00099.ab "
                        "-> ring/00000.ab"));
    bundles().UnloadAssetBundle(ring);
    EXPECT_EQ(bundles().FindTask(Link("ring", 50)), nullptr);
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

TEST_F(ResourcesTest, RequestsCarryTheManifestHashAsCacheVersion) {
    const std::string hashA = "0123456789abcdef0011223344556677";
    const std::string hashB = "fedcba98765432108899aabbccddeeff";
    WriteManifest({{"a.ab", {"b.ab"}, hashA}, {"b.ab", {}, hashB}});
    WriteBundle("a.ab");
    WriteBundle("b.ab");
    auto a = bundles().LoadAssetBundle("a.ab");
    ASSERT_NE(a, nullptr);
    for (const auto& [task, hash] : {std::pair{a, hashA}, std::pair{a->depends[0], hashB}}) {
        ASSERT_NE(task->loadRequest, nullptr) << task->abName;
        auto* handler = task->loadRequest->handler<engine::DownloadHandlerAssetBundle>();
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->cacheVersion(), *engine::Hash128::Parse(hash)) << task->abName;
        EXPECT_EQ(handler->crc(), 0u) << "no CRC check";
    }
    ASSERT_TRUE(WaitBundle(a));
    bundles().UnloadAssetBundle(a);
}

TEST_F(ResourcesTest, ARequestThatGaveNoBundleFailsWithoutAFileEntryAndIsSentAgainWithOne) {
    WriteManifest({{"x.ab", {}}});
    WriteBundle("x.ab", "x");
    for (bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "in the remote file list" : "no remote file list");
        if (listed) {
            const auto remote = folder.path() / "remote.txt";
            std::ofstream(remote) << "x.ab|1|v1|10|3\n";
            ResourceFileDownloadManager::Instance().Init((persistent() / "filelist.txt").string(),
                                                         remote.string(), "http://127.0.0.1:1");
        }
        engine::LogCapture log;
        auto task = bundles().LoadAssetBundle("x.ab");
        EXPECT_EQ(task->fileInfo != nullptr, listed);
        ASSERT_TRUE(Pump([&] { return task->loadRequest && task->loadRequest->isDone(); }));
        // Unloaded before the task took it: the request finished well but gives no bundle.
        engine::AssetBundle::FindLoaded("x.ab")->Unload(true);
        EXPECT_TRUE(bundles().IsLoadTaskDone(task));
        EXPECT_FALSE(task->assetBundle);
        EXPECT_FALSE(task->errorStr.has_value());
        if (listed) {
            ASSERT_TRUE(WaitBundle(task));
            EXPECT_EQ(InfoText(task), "x") << "requested again";
        } else {
            EXPECT_TRUE(bundles().IsLoadTaskDone(task));
            EXPECT_EQ(task->errorStr, "AssetBundleLoadManager:Load task.fileInfo is null x.ab");
            EXPECT_TRUE(
                log.Contains(LogType::Error, "AssetBundleLoadManager:Load task.fileInfo is null x.ab"));
        }
        bundles().UnloadAssetBundle(task);
        EXPECT_EQ(bundles().FindTask("x.ab"), nullptr);
    }
}

TEST_F(ResourcesTest, WithoutAManifestEveryLoadFails) {
    engine::LogCapture log;
    EXPECT_EQ(bundles().LoadAssetBundle("ui/main.ab"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "No Such AssetBundle!!abName = ui/main.ab"));
}

} // namespace
