// The extraction phase end to end: packaged files copied (Linux) or fetched from the loopback
// server (Android emulation), the data folder checked byte for byte afterwards.
#include "LauncherFixture.h"
#include "RecordingLauncherPanel.h"

#include "core/app/AppRoot.h"
#include "engine/core/Time.h"
#include "platform/CrashReportSetup.h"
#include "platform/SDKAdapter.h"

namespace {

using namespace launchertest;

constexpr const char* kEngineLine = "EngineVersion = 1.1.0\n";

// A packaged installation as the launcher finds it, and the data folder it must produce.
struct Installation {
    std::string config;
    std::string filelist;
    std::string luaPak; // as the host reads it
    Files packaged;     // path in the packaged folder -> bytes
    Files expected;     // the persistent root after a complete extraction
};

struct ExtractTest : LauncherTest {
    Installation Install(const std::string& key = "", bool knownSize = true) {
        Installation in;
        in.config = "Language = en\nChannel = test\nReportUrl = " + server.url("/report") +
                    "\nUpdate = false\nVersion = 1.0.0\n" + (key.empty() ? "" : "ConfuseKey = " + key + "\n");
        in.luaPak = PackageBytes(folder.path() / "scratch.pak", {{"lua64/main.lua", "launched = 'yes'"},
                                                                 {"lua64/other.lua", std::string(300, 'o')}});
        const std::string shipped = key.empty() ? in.luaPak : Xor(in.luaPak, key);
        const std::string sevenZ = LzmaAlone(shipped, knownSize);
        const std::string readme = "readme v1\n";
        const std::string proto("proto\0bytes", 11);
        in.filelist = ListLine("lua.pak.7z", sevenZ) + ListLine("data/readme.txt", readme) +
                      ListLine("proto/game.pb", proto) +
                      "ui/main.ab|444|1.0.0|3|0\nintro.mp4|555|1.0.0|3|0\n";
        in.packaged = {{"config.ini", in.config},   {"filelist.txt", in.filelist}, {"lua.pak.7z", sevenZ},
                       {"data/readme.txt", readme}, {"proto/game.pb", proto},      {"ui/main.ab", "ab!"},
                       {"intro.mp4", "mp4"}};
        in.expected = {{"config.ini", in.config + kEngineLine},
                       {"filelist.txt", in.filelist},
                       {"lua.pak", in.luaPak},
                       {"data/readme.txt", readme},
                       {"protos/proto.pb", proto}};
        for (const auto& [path, bytes] : in.packaged)
            WriteFile(Packaged(path), bytes);
        return in;
    }
    void Extract() {
        Zor::AppLauncher* l = launcher ? launcher.get() : MakeLauncher();
        RunPhase(l->CoExtractResources());
    }
};

struct Way {
    const char* name;
    bool fetch;
    const char* key;
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
};

class ExtractWays : public ExtractTest, public ::testing::WithParamInterface<Way> {};

TEST_P(ExtractWays, ACompleteExtractionRecordsTheEngineVersionAndReportsItsEnd) {
    if (GetParam().fetch)
        UseAndroid(GetParam().platform);
    Installation in = Install(GetParam().key);
    Extract();
    EXPECT_EQ(FilesUnder(Persistent()), in.expected);
    EXPECT_EQ(Reports(), (std::vector<int>{102, 103, 104}));
    EXPECT_EQ(panel->progress, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    EXPECT_TRUE(panel->Showed("Extracting..."));
    if (GetParam().fetch) {
        EXPECT_EQ(Gets(), (std::vector<std::string>{"/pkg/config.ini", "/pkg/filelist.txt", "/pkg/lua.pak.7z",
                                                    "/pkg/data/readme.txt", "/pkg/proto/game.pb"}));
        for (const std::string& target : server.Targets()) {
            if (!target.starts_with("/report")) {
                EXPECT_NE(target.find("?random="), std::string::npos) << target;
            }
        }
    } else {
        EXPECT_TRUE(Gets().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(CopyAndFetch, ExtractWays,
                         ::testing::Values(Way{"Copy", false, ""}, Way{"CopyWithConfuseKey", false, "k3y"},
                                           Way{"Fetch", true, ""}, Way{"FetchWithConfuseKey", true, "k3y"},
                                           Way{"FetchInTheBrowserPlayer", true, "k3y",
                                               engine::RuntimePlatform::WebGLPlayer}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtractTest, TheSharedConfigurationLoadedBeforehandSeesTheExtractedOne) {
    Installation in = Install("k3y");
    EXPECT_EQ(Zor::Utility::ReadAppConfig("ConfuseKey", ""), ""); // loaded while there is no config.ini
    Extract();
    EXPECT_EQ(FilesUnder(Persistent())["lua.pak"], in.luaPak) << "unscrambled with the extracted key";
    EXPECT_EQ(Zor::Utility::ReadAppConfig("EngineVersion", ""), "1.1.0");
}

TEST_F(ExtractTest, AnLzmaFileOfUnknownSizeDecodesToo) {
    Installation in = Install("", false);
    Extract();
    EXPECT_EQ(FilesUnder(Persistent()), in.expected);
}

TEST_F(ExtractTest, ACurrentInstallationIsLeftUntouched) {
    Install();
    const Files before = {
        {"config.ini", "EngineVersion = 1.1.0\nReportUrl = " + server.url("/report") + "\n"},
        {"lua.pak", "mine"},
        {"download/version.ini", "Version = 1.0.2\n"}};
    for (const auto& [path, bytes] : before)
        WriteFile(Persistent(path), bytes);
    Extract();
    EXPECT_EQ(FilesUnder(Persistent()), before);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "CoExtractResources config.ini Exists!!!"));
    EXPECT_EQ(Reports(), (std::vector<int>{102, 103}));
    EXPECT_TRUE(panel->progress.empty());
}

TEST_F(ExtractTest, AnotherEngineVersionWipesTheFolderButKeepsThePlayersDatabasesAndLanguage) {
    Installation in = Install();
    WriteFile(Persistent("config.ini"), "EngineVersion = 1.0.9\nLanguage = th\nVersion = 1.0.7\n");
    WriteFile(Persistent("old/junk.txt"), "junk");
    WriteFile(Persistent("download/1.0.0-1.0.1.zip"), "zip");
    WriteFile(Persistent("sqlites/save.db"), "the player's games");
    Extract();
    Files expected = in.expected;
    expected["config.ini"] = "Language = th\nChannel = test\nReportUrl = " + server.url("/report") +
                             "\nUpdate = false\nVersion = 1.0.0\n" + kEngineLine;
    expected["sqlites/save.db"] = "the player's games";
    EXPECT_EQ(FilesUnder(Persistent()), expected);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "CoExtractResources config.ini Exists!!!"));
    EXPECT_EQ(Reports(), (std::vector<int>{102, 103, 104}));
    EXPECT_TRUE(panel->Showed("กำลังเปิดทรัพยากร...")) << "the texts are in the kept language already";
}

TEST_F(ExtractTest, AConfigWithoutTheEngineVersionIsExtractedAgain) {
    Installation in = Install();
    WriteFile(Persistent("config.ini"), "Version = 1.0.7\n");
    Extract();
    EXPECT_EQ(FilesUnder(Persistent()), in.expected);
}

TEST_F(ExtractTest, EntriesGoWhereTheirKindSays) {
    struct Entry {
        const char* name;
        std::string bytes;
    };
    const std::vector<Entry> entries = {
        {"a.ab", "bundle"},
        {"b.txt", "plain"},
        {"c.bin.7z", LzmaAlone("c content", true)},
        {"x.pb", "first proto"},
        {"y.pb", "later proto"},
        {"c.7z", LzmaAlone("one dot", true)},
        {"a.b.c.7z", LzmaAlone("many dots", true)},
        {"s.lua", "script"},
        {"v.mp4", "video"},
    };
    for (bool fetch : {false, true}) {
        SCOPED_TRACE(fetch ? "fetch" : "copy");
        if (fetch)
            UseAndroid();
        std::string list;
        for (const Entry& e : entries) {
            list += ListLine(e.name, e.bytes);
            WriteFile(Packaged(e.name), e.bytes);
        }
        WriteFile(Packaged("config.ini"), "Update = false\n");
        WriteFile(Packaged("filelist.txt"), list);
        panel->progress.clear();
        launcher = nullptr;
        Extract();
        EXPECT_EQ(FilesUnder(Persistent()),
                  (Files{{"config.ini", std::string("Update = false\n") + kEngineLine},
                         {"filelist.txt", list},
                         {"b.txt", "plain"},
                         {"c.bin", "c content"},
                         {"protos/proto.pb", "later proto"},
                         {"c.7z", "one dot"},
                         {"a.b", "many dots"}}));
        std::vector<float> steps;
        for (int i = 0; i < 9; ++i)
            steps.push_back(static_cast<float>(i) / 9.0f);
        steps.push_back(1.0f);
        EXPECT_EQ(panel->progress, steps);
        if (fetch) {
            for (const char* never : {"/pkg/a.ab", "/pkg/s.lua", "/pkg/v.mp4"})
                EXPECT_EQ(Count(never), 0) << never;
        }
    }
}

// A fault of one packaged file: the extraction goes on with the others, records no engine version
// (so the next start extracts again) and reports no end.
struct FaultCase {
    const char* name;
    bool fetch;
    std::function<void(ExtractTest&, Installation&)> spoil;
    const char* logged;
};

class ExtractFaults : public ExtractTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ExtractFaults, AFailedEntryLeavesTheEngineVersionUnrecorded) {
    const FaultCase& c = GetParam();
    if (c.fetch)
        UseAndroid();
    Installation in = Install();
    c.spoil(*this, in);
    Extract();
    Files got = FilesUnder(Persistent());
    EXPECT_EQ(got.count("data/readme.txt"), 0u) << "the spoiled entry";
    EXPECT_EQ(got["protos/proto.pb"], in.expected["protos/proto.pb"]) << "the entry after it";
    EXPECT_EQ(got["lua.pak"], in.expected["lua.pak"]) << "the entry before it";
    EXPECT_EQ(got["config.ini"], in.config);
    EXPECT_EQ(Reports(), (std::vector<int>{102, 103}));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, c.logged)) << c.logged;
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Error,
                         "AppLauncher:Extract Resources Incomplete!!failed = 1, EngineVersion not recorded"));

    // Mended, the next start extracts everything again and completes.
    server.ClearRule("/pkg/data/readme.txt");
    WriteFile(Packaged("data/readme.txt"), "readme v1\n");
    launcher = nullptr;
    Extract();
    EXPECT_EQ(FilesUnder(Persistent()), in.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ExtractFaults,
    ::testing::Values(
        FaultCase{"FetchNotFound", true,
                  [](ExtractTest& t, Installation&) { t.server.FailWith("/pkg/data/readme.txt", 404); },
                  "AppLauncher:Download File Failed!!url = "},
        FaultCase{"FetchServerError", true,
                  [](ExtractTest& t, Installation&) { t.server.FailWith("/pkg/data/readme.txt", 500); },
                  "AppLauncher:Download File Failed!!url = "},
        FaultCase{"FetchCutHalfway", true,
                  [](ExtractTest& t, Installation&) { t.server.CutHalf("/pkg/data/readme.txt"); },
                  "AppLauncher:Download File Failed!!url = "},
        FaultCase{
            "FetchedBytesNotTheListedOnes", true,
            [](ExtractTest& t, Installation&) { WriteFile(t.Packaged("data/readme.txt"), "README V1\n"); },
            "The file is not the one listed"},
        FaultCase{
            "FetchedFileOfAnotherSize", true,
            [](ExtractTest& t, Installation&) { WriteFile(t.Packaged("data/readme.txt"), "readme v1\n+"); },
            "The file is not the one listed"},
        FaultCase{"CopySourceMissing", false,
                  [](ExtractTest& t, Installation&) { fs::remove(t.Packaged("data/readme.txt")); },
                  "AppLauncher:Extract File Failed!!src = "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtractTest, ADamagedLzmaFileIsReportedAndLeavesNoPartOfItsTarget) {
    for (bool fetch : {false, true}) {
        SCOPED_TRACE(fetch ? "fetch" : "copy");
        if (fetch)
            UseAndroid();
        Installation in = Install();
        std::string sevenZ = ReadFile(Packaged("lua.pak.7z"));
        for (std::size_t i = 20; i < sevenZ.size(); i += 7)
            sevenZ[i] = static_cast<char>(sevenZ[i] ^ 0x5A);
        WriteFile(Packaged("lua.pak.7z"), sevenZ);
        std::string list = in.filelist;
        list.replace(0, list.find('\n') + 1, ListLine("lua.pak.7z", sevenZ));
        WriteFile(Packaged("filelist.txt"), list);
        launcher = nullptr;
        Extract();
        Files got = FilesUnder(Persistent());
        EXPECT_EQ(got.count("lua.pak"), 0u);
        EXPECT_EQ(got.count("lua.pak.7z"), 0u);
        EXPECT_EQ(got["data/readme.txt"], "readme v1\n");
        EXPECT_EQ(ConfigValue("EngineVersion"), "<none>");
        EXPECT_TRUE(capture.Contains(engine::LogType::Error, "AppLauncher:Decompress File Failed!!"));
    }
}

TEST_F(ExtractTest, AMissingFileListExtractsOnlyTheConfig) {
    Installation in = Install();
    fs::remove(Packaged("filelist.txt"));
    Extract();
    EXPECT_EQ(FilesUnder(Persistent()), (Files{{"config.ini", in.config}}));
    EXPECT_EQ(ConfigValue("EngineVersion"), "<none>") << "the list is part of the installation";
}

TEST_F(ExtractTest, DebugModeExtractsNothing) {
    Install();
    Zor::AppConst::Get().DebugMode = true;
    Extract();
    EXPECT_TRUE(FilesUnder(Persistent()).empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ExtractTest, TheStartRoutineExtractsAndLaunchesTheHostInOrderAFrameAfterTheLaunchingText) {
    Installation in = Install("k3y");
    Zor::AppLauncher* l = MakeLauncher(true);
    auto loading = std::make_shared<RecordingLauncherPanel>(); // the scene's loading panel
    l->SetLoadingPanel(loading);
    EXPECT_EQ(engine::Screen::sleepTimeout(), Zor::AppLauncher::kSleepNever);
    std::vector<std::string> order;
    auto added = [&] {
        return l->gameObject()->GetComponent<Zor::CrashReportSetup>() != nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return panel->Showed("Launching...") || added(); }));
    EXPECT_FALSE(added()) << "the frame that shows the text adds nothing yet";
    EXPECT_EQ(panel->progress.back(), 1.0f);
    Frame();
    ASSERT_TRUE(added()) << "the next frame adds the three";
    for (const auto& c : l->gameObject()->components())
        order.push_back(std::string(c->Type().name));
    EXPECT_EQ(std::vector<std::string>(order.end() - 3, order.end()),
              (std::vector<std::string>{"SDKAdapter", "AppRoot", "CrashReportSetup"}));
    EXPECT_EQ(panel->progress.front(), 0.0f);
    EXPECT_EQ(panel->progress.back(), 1.0f);
    EXPECT_EQ(loading->sliders["Root/ProgressSlider"], panel->progress)
        << "the panel shows what the sinks get";
    EXPECT_EQ(loading->texts["Root/MessageText"], panel->texts);
    EXPECT_EQ(loading->sliders.size(), 1u);
    EXPECT_EQ(loading->texts.size(), 1u);
    Frame(); // AppRoot's first frame requires "main" from the extracted, unscrambled package
    EXPECT_EQ(Zor::Utility::DoStringEx("return launched").AsString(), "yes");
    EXPECT_EQ(FilesUnder(Persistent())["lua.pak"], in.luaPak);
}

} // namespace
