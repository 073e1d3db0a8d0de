// The online update end to end against the loopback server: version file, channel switch,
// version gate, zip chain and scatter mode, with the data folder checked byte for byte.
#include "LauncherFixture.h"
#include "RecordingLauncherPanel.h"

#include "TestCertificates.h"
#include "core/app/AppRoot.h"
#include "core/package/FilePackage.h"
#include "engine/core/Time.h"
#include "launcher/AppMsgBox.h"
#include "launcher/PatchList.h"

namespace {

using namespace launchertest;
using S = Zor::AppLauncher::StringDefs;

const std::string kReadme1 = "readme v1\n", kReadme2 = "readme v2\n", kReadme3 = "readme v3\n";

struct UpdateTest : LauncherTest {
    std::string pak;       // the installed script package
    std::string localList; // the installed file list
    std::map<std::string, std::string> zips;

    std::string LocalConfig(const std::string& mode = "true", const std::string& version = "1.0.0",
                            const std::string& base = "") const {
        return "EngineVersion = 1.1.0\nUpdate = true\nUseZipPatch = " + mode +
               "\nVersionBaseUrl = " + (base.empty() ? server.url("/ver/1") : base) +
               "\nVersion = " + version + "\n";
    }
    // An installation as a complete extraction leaves it.
    Files Installed(const std::string& config) {
        pak = PackageBytes(folder.path() / "scratch.pak", {{"lua64/main.lua", "old main"}});
        localList = ListLine("data/readme.txt", kReadme1) + ListLine("proto/game.pb", "proto") +
                    ListLine("ui/main.ab", "bundle");
        Files files = {{"config.ini", config},
                       {"data/readme.txt", kReadme1},
                       {"filelist.txt", localList},
                       {"lua.pak", pak},
                       {"protos/proto.pb", "proto"}};
        for (const auto& [path, bytes] : files)
            WriteFile(Persistent(path), bytes);
        Zor::Utility::ResetForTests();
        return files;
    }
    // The version file with some keys changed ("" drops a key), in the server's folder `base`.
    void Version(const std::map<std::string, std::string>& changes = {}, const std::string& base = "ver/1") {
        std::vector<std::pair<std::string, std::string>> keys = {
            {"UseRegengxin", "0"},
            {"SwitchChannel", "0"},
            {"EngineVersion", "1.1.0"},
            {"DownloadPageUrl", server.url("/get-client")},
            {"PatchBaseUrl", server.url("/cdn")},
            {"Version", "1.0.3"},
            {"UsePasswardLogin", "1"}};
        for (const auto& [k, v] : changes) {
            auto it = std::find_if(keys.begin(), keys.end(), [&](auto& p) { return p.first == k; });
            if (it != keys.end())
                it->second = v;
            else
                keys.emplace_back(k, v);
        }
        std::string text;
        for (const auto& [k, v] : keys)
            if (!v.empty())
                text += k + " = " + v + "\n";
        WriteFile(Www(base + "/version.ini"), text);
        WriteFile(Www(base + "/svrlistv2.lua"), "return { servers = {} }");
        WriteFile(Www(base + "/notice.lua"), "return { notice = '' }");
    }
    std::string ArchivePath(const std::string& start, const std::string& end) const {
        return Patch(end + "/" + start + "-" + end + ".zip");
    }
    // Archives A (1.0.0 -> 1.0.1), B (1.0.1 -> 1.0.2), C (1.0.2 -> 1.0.3) and the direct one
    // (1.0.0 -> 1.0.3), which costs a byte more than the three together.
    void Archives(const std::string& bigInB = "") {
        auto make = [&](const std::string& start, const std::string& end,
                        const std::vector<ZipEntry>& entries) {
            fs::path p = Www(ArchivePath(start, end));
            WriteZip(p, entries);
            zips[start + "-" + end] = ReadFile(p);
        };
        make("1.0.0", "1.0.1", {{"data/readme.txt", kReadme2, {}}, {"new/deep/file.bin", "deep", {}}});
        std::vector<ZipEntry> b = {{"data/readme.txt", kReadme3, {}}};
        if (!bigInB.empty())
            b.push_back({"big/blob.bin", bigInB, {}});
        make("1.0.1", "1.0.2", b);
        make("1.0.2", "1.0.3", {{"more/c.txt", "c", {}}});
        make("1.0.0", "1.0.3", {{"data/readme.txt", kReadme3, {}}, {"more/c.txt", "c", {}}});
    }
    std::string Line(const std::string& start, const std::string& end, std::string crc = "",
                     std::int64_t extraSize = 0) {
        const std::string& bytes = zips.at(start + "-" + end);
        if (crc.empty())
            crc = CrcText(bytes);
        return start + "|" + end + "|" + std::to_string(bytes.size() + extraSize) + "|" + crc + "\n";
    }
    void PatchListText(const std::string& text) { WriteFile(Www("ver/1/patchlist.txt"), text); }
    // The list of the chain A, B, C with the dearer direct archive and lines out of range.
    std::string ChainList(const std::string& crcB = "") {
        const std::int64_t chain =
            zips.at("1.0.0-1.0.1").size() + zips.at("1.0.1-1.0.2").size() + zips.at("1.0.2-1.0.3").size();
        return Line("1.0.0", "1.0.1") + Line("1.0.1", "1.0.2", crcB) + Line("1.0.2", "1.0.3") +
               "1.0.0|1.0.3|" + std::to_string(chain + 1) + "|" + CrcText(zips.at("1.0.0-1.0.3")) + "\n" +
               "0.9.0|1.0.0|10|1\n1.0.3|1.0.4|10|1\n1.0.0|1.0.1\n";
    }
    void Update() {
        Zor::AppLauncher* l = launcher ? launcher.get() : MakeLauncher();
        RunPhase(l->CoUpdateResources());
    }
    // A new start of the same installation.
    void Restart() {
        if (launcher) {
            engine::Object::Destroy(launcher->gameObject());
            Frame();
        }
        launcher = nullptr;
        engine::Platform::Requests() = {};
        box->shown.clear();
        Zor::Utility::ResetForTests();
    }
    std::string QuitText() const { return box->shown.empty() ? "<no box>" : box->shown.back().msg; }
    Files DownloadFolderAfterUpdate(const std::string& base = "ver/1") const {
        return {{"download/version.ini", ReadFile(Www(base + "/version.ini"))},
                {"download/configs/svrlistv2.lua", "return { servers = {} }"},
                {"download/configs/notice.lua", "return { notice = '' }"}};
    }
    std::string Url(const std::string& path) const { return server.url(path); }
};

TEST_F(UpdateTest, AChainOfThreeArchivesStoresTheVersionAfterEachAndNeverFetchesTheDearerDirectOne) {
    Files files = Installed(LocalConfig());
    Version();
    Archives();
    PatchListText(ChainList());
    std::map<std::string, std::string> versionAt; // "(k/3)" -> "Version" on disk when it first showed
    panel->onText = [&](const std::string& text) {
        for (const char* step : {"(1/3)", "(2/3)", "(3/3)"})
            if (text.ends_with(step) && !versionAt.contains(step))
                versionAt[step] = ConfigValue("Version");
    };
    Update();
    EXPECT_FALSE(Quit()) << QuitText();
    EXPECT_EQ(versionAt, (std::map<std::string, std::string>{
                             {"(1/3)", "1.0.0"}, {"(2/3)", "1.0.1"}, {"(3/3)", "1.0.2"}}));
    EXPECT_EQ(Gets(), (std::vector<std::string>{
                          "/ver/1/version.ini", "/ver/1/patchlist.txt", "/" + ArchivePath("1.0.0", "1.0.1"),
                          "/" + ArchivePath("1.0.1", "1.0.2"), "/" + ArchivePath("1.0.2", "1.0.3"),
                          "/ver/1/svrlistv2.lua", "/ver/1/notice.lua"}));
    EXPECT_EQ(Count("/" + ArchivePath("1.0.0", "1.0.3")), 0);
    for (const std::string& target : server.Targets()) {
        if (!target.starts_with("/report")) {
            EXPECT_NE(target.find("?random="), std::string::npos) << target;
        }
    }

    files["config.ini"] = LocalConfig("true", "1.0.3") +
                          "UseRegengxin = 0\nPatchBaseUrl = " + Url("/cdn/unkown/patch") +
                          "\nUsePasswardLogin = 1\n";
    files["data/readme.txt"] = kReadme3;
    files["new/deep/file.bin"] = "deep";
    files["more/c.txt"] = "c";
    files["download/patchlist.txt"] = ReadFile(Www("ver/1/patchlist.txt"));
    files.merge(DownloadFolderAfterUpdate());
    EXPECT_EQ(FilesUnder(Persistent()), files) << "no archive is left in the download folder";
    EXPECT_EQ(Reports(), (std::vector<int>{105, 106}));
    EXPECT_EQ(Zor::Utility::ReadAppConfig("PatchBaseUrl", ""), Url("/cdn/unkown/patch"))
        << "the host reads it";
    EXPECT_TRUE(panel->Showed(Chs(S::DOWNLOADING_PATCH)));
    EXPECT_TRUE(panel->Showed(Chs(S::EXTRACTING_PATCH)));

    // The next start has nothing to apply.
    Restart();
    capture.Clear();
    Update();
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Log, "No Need Update !!CurVer = 1.0.3, RemoteVersion = 1.0.3"));
    EXPECT_EQ(Count("/ver/1/patchlist.txt"), 1);
}

TEST_F(UpdateTest, AConfigIniThatAPatchBringsIsKeptWithTheVersionStoredIntoIt) {
    Installed(LocalConfig());
    Version({{"Version", "1.0.1"}});
    WriteZip(Www(ArchivePath("1.0.0", "1.0.1")),
             {{"config.ini", LocalConfig() + "PatchedSetting = on\n", {}}});
    zips["1.0.0-1.0.1"] = ReadFile(Www(ArchivePath("1.0.0", "1.0.1")));
    PatchListText(Line("1.0.0", "1.0.1"));
    Update();
    EXPECT_FALSE(Quit()) << QuitText();
    EXPECT_EQ(ConfigValue("PatchedSetting"), "on");
    EXPECT_EQ(ConfigValue("Version"), "1.0.1");
}

TEST_F(UpdateTest, AThrottledArchiveShowsItsProgressOnTheDownloadLine) {
    Installed(LocalConfig("true", "1.0.1"));
    Version({{"Version", "1.0.2"}});
    std::string noise(400000, '\0'); // does not compress, so the archive is as large
    std::uint32_t x = 12345;
    for (char& c : noise) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    Archives(noise);
    PatchListText(ChainList());
    server.Drip("/" + ArchivePath("1.0.1", "1.0.2"), 4096, 2);
    MakeLauncher(false, true);
    Update();
    EXPECT_FALSE(Quit()) << QuitText();
    int between = 0;
    for (const std::string& t : panel->texts) {
        if (!t.starts_with("Updating...(") || !t.ends_with(" (1/1)"))
            continue;
        int percent = std::stoi(t.substr(12));
        between += percent > 0 && percent < 100;
    }
    EXPECT_GT(between, 0) << "the line passes through percentages between 0 and 100";
    EXPECT_EQ(ReadFile(Persistent("big/blob.bin")), noise);
    EXPECT_EQ(ConfigValue("Version"), "1.0.2");
}

TEST_F(UpdateTest, TheDownloadLineShowsPercentAndMebibytes) {
    Zor::AppLauncher* l = MakeLauncher(false, true);
    l->SetDownloadText(0.45f, 10 * 1048576, 0, 3);
    EXPECT_EQ(panel->texts.back(), "Updating...(45%) 4.50MB/10.00MB (1/3)");
    l->SetDownloadText(1.0f, 1536 * 1024, 2, 3);
    EXPECT_EQ(panel->texts.back(), "Updating...(100%) 1.50MB/1.50MB (3/3)");
}

TEST_F(UpdateTest, AfterTheSecondArchiveFailsTheNextStartFetchesOnlyWhatIsLeft) {
    Installed(LocalConfig());
    Version();
    Archives();
    PatchListText(ChainList());
    server.CutHalf("/" + ArchivePath("1.0.1", "1.0.2"));
    Update();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(QuitText(), Chs(S::DOWNLOAD_PATCH_FAILED));
    EXPECT_EQ(box->shown.back().title, Chs(S::UPDATE_TITLE));
    EXPECT_EQ(box->shown.back().ok, "OK");
    EXPECT_FALSE(box->shown.back().cancel);
    EXPECT_EQ(ConfigValue("Version"), "1.0.1");
    EXPECT_EQ(ReadFile(Persistent("data/readme.txt")), kReadme2);
    EXPECT_FALSE(fs::exists(Persistent("download/1.0.1-1.0.2.zip")));
    EXPECT_FALSE(fs::exists(Persistent("download/1.0.1-1.0.2.zip.download")));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "AppLauncher:Download File Failed!!url = " +
                                                             Url("/" + ArchivePath("1.0.1", "1.0.2")) +
                                                             ", savePath = "));
    EXPECT_EQ(Reports(), (std::vector<int>{105}));

    Restart();
    server.ClearRule("/" + ArchivePath("1.0.1", "1.0.2"));
    Update();
    EXPECT_FALSE(Quit()) << QuitText();
    EXPECT_EQ(Count("/" + ArchivePath("1.0.0", "1.0.1")), 1);
    EXPECT_EQ(Count("/" + ArchivePath("1.0.1", "1.0.2")), 2);
    EXPECT_EQ(ConfigValue("Version"), "1.0.3");
    EXPECT_EQ(ReadFile(Persistent("data/readme.txt")), kReadme3);
}

TEST_F(UpdateTest, ACrcWithLeadingZerosNeverMatchesAndTheArchiveIsDeleted) {
    Installed(LocalConfig());
    Version();
    Archives();
    const std::string crcB = CrcText(zips.at("1.0.1-1.0.2"));
    PatchListText(ChainList("0" + crcB));
    Update();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(QuitText(), Chs(S::DOWNLOAD_PATCH_FAILED));
    EXPECT_TRUE(capture.Contains(
        engine::LogType::Error,
        "AppLauncher:Download File Check Crc32 Failed!!url = " + Url("/" + ArchivePath("1.0.1", "1.0.2")) +
            ", savePath = " + Persistent("download/1.0.1-1.0.2.zip").string() +
            "\uFF0C downloadCrc32 = " + crcB));
    EXPECT_EQ(ConfigValue("Version"), "1.0.1");
    EXPECT_EQ(ReadFile(Persistent("data/readme.txt")), kReadme2);
    EXPECT_FALSE(fs::exists(Persistent("download/1.0.1-1.0.2.zip")));
}

// An archive that arrives whole and as listed but cannot be applied is not recorded as applied.
struct BadArchive {
    const char* name;
    std::function<std::string()> bytes;
};

class UnappliedArchive : public UpdateTest, public ::testing::WithParamInterface<BadArchive> {};

TEST_P(UnappliedArchive, KeepsTheVersionDeletesTheArchiveAndShowsTheQuitBox) {
    Files files = Installed(LocalConfig("true", "1.0.1"));
    Version({{"Version", "1.0.2"}});
    Archives();
    const std::string bytes = GetParam().bytes();
    WriteFile(Www(ArchivePath("1.0.1", "1.0.2")), bytes);
    zips["1.0.1-1.0.2"] = bytes;
    PatchListText(Line("1.0.1", "1.0.2"));
    Update();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(QuitText(), Chs(S::DOWNLOAD_PATCH_FAILED));
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Error,
                         "AppLauncher:Unzip Patch Failed!!patch = 1.0.1-1.0.2.zip, Version stays 1.0.1"));
    files["config.ini"] = LocalConfig("true", "1.0.1") + "UseRegengxin = 0\n";
    files["download/version.ini"] = ReadFile(Www("ver/1/version.ini"));
    files["download/patchlist.txt"] = Line("1.0.1", "1.0.2");
    Files got = FilesUnder(Persistent());
    got.erase("data/readme.txt"); // written before the entry that failed, or not
    files.erase("data/readme.txt");
    EXPECT_EQ(got, files);
    EXPECT_FALSE(fs::exists(folder.path() / "outside.txt"));
    EXPECT_FALSE(fs::exists(Persistent().parent_path() / "outside.txt"));
    EXPECT_EQ(Reports(), (std::vector<int>{105}));
}

INSTANTIATE_TEST_SUITE_P(
    Archives, UnappliedArchive,
    ::testing::Values(BadArchive{"NotAZip",
                                 [] {
                                     return std::string("PK\x03\x04") + " this is no archive at all";
                                 }},
                      BadArchive{"EntryClimbingOut",
                                 [] {
                                     enginetest::TestFolder scratch;
                                     WriteZip(scratch.path() / "z.zip", {{"data/readme.txt", kReadme3, {}},
                                                                         {"../outside.txt", "escaped", {}}});
                                     return ReadFile(scratch.path() / "z.zip");
                                 }},
                      BadArchive{"LinkEntry",
                                 [] {
                                     enginetest::TestFolder scratch;
                                     WriteZip(scratch.path() / "z.zip", {{"data/readme.txt", kReadme3, {}},
                                                                         {"lnk", "/etc", S_IFLNK | 0777}});
                                     return ReadFile(scratch.path() / "z.zip");
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every fatal failure: the quit box with its text, the application asked to end, nothing after.
struct Fatal {
    const char* name;
    std::function<void(UpdateTest&)> arrange;
    const Zor::AppLauncher::LangStrings* text;
};

class FatalUpdate : public UpdateTest, public ::testing::WithParamInterface<Fatal> {};

TEST_P(FatalUpdate, ShowsTheQuitBoxAndEndsTheApplication) {
    Installed(LocalConfig());
    Version();
    Archives();
    PatchListText(ChainList());
    GetParam().arrange(*this);
    MakeLauncher(true); // the whole start routine: no launch may follow the box
    ASSERT_TRUE(StepUntil([&] { return Quit(); }));
    const Files before = FilesUnder(Persistent());
    engine->Steps(100, 20.0f); // the 1000 seconds the box waits after the quit, and more
    Settle();
    EXPECT_EQ(QuitText(), Chs(*GetParam().text));
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown.back().title, Chs(S::UPDATE_TITLE));
    EXPECT_EQ(launcher->gameObject()->GetComponent<Zor::AppRoot>(), nullptr)
        << "no launch after the quit box";
    EXPECT_EQ(FilesUnder(Persistent()), before) << "nothing runs after the quit box";
    EXPECT_EQ(std::count(Reports().begin(), Reports().end(), 106), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FatalUpdate,
    ::testing::Values(
        Fatal{"NoVersionBase", [](UpdateTest& t) { t.WriteConfig(t.LocalConfig("true", "1.0.0", " ")); },
              &S::NO_UPDATE_ADDR},
        Fatal{"VersionFileNotFound", [](UpdateTest& t) { t.server.FailWith("/ver/1/version.ini", 404); },
              &S::NO_VERSION_INFO},
        Fatal{"VersionFileServerError", [](UpdateTest& t) { t.server.FailWith("/ver/1/version.ini", 500); },
              &S::NO_VERSION_INFO},
        Fatal{"UnreadableUseRegengxin",
              [](UpdateTest& t) {
                  t.Version({{"UseRegengxin", "yes"}});
              },
              &S::NO_VERSION_INFO},
        Fatal{"UnreadableSwitchChannel",
              [](UpdateTest& t) {
                  t.Version({{"SwitchChannel", "x"}});
              },
              &S::NO_VERSION_INFO},
        Fatal{"NoPatchBase",
              [](UpdateTest& t) {
                  t.Version({{"PatchBaseUrl", ""}});
              },
              &S::NO_PATCH_ADDR},
        Fatal{"PatchListNotFound", [](UpdateTest& t) { t.server.FailWith("/ver/1/patchlist.txt", 404); },
              &S::DOWNLOAD_PATCH_LIST_FAILED},
        Fatal{"NoChain",
              [](UpdateTest& t) { t.PatchListText(t.Line("1.0.0", "1.0.1") + t.Line("1.0.2", "1.0.3")); },
              &S::CANNOT_UPDATE_TO_LATEST_VERSION},
        Fatal{"ScatterListNotFound", [](UpdateTest& t) { t.WriteConfig(t.LocalConfig("false")); },
              &S::DOWNLOAD_FILELIST_FAILED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateTest, AnEmptyVersionBaseAsksTheServerNothing) {
    Installed("EngineVersion = 1.1.0\nUpdate = true\nVersion = 1.0.0\n");
    Update();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(QuitText(), Chs(S::NO_UPDATE_ADDR));
    EXPECT_TRUE(Gets().empty());
}

TEST_F(UpdateTest, UpdateSwitchedOffOrUnreadableAsksNothingAndReportsNothing) {
    for (const char* value : {"false", "1"}) {
        SCOPED_TRACE(value);
        Files files = Installed("EngineVersion = 1.1.0\nUpdate = " + std::string(value) +
                                "\nVersionBaseUrl = " + Url("/ver/1") + "\n");
        Version();
        launcher = nullptr;
        engine::Coroutine c = MakeLauncher()->StartCoroutine(launcher->CoUpdateResources());
        EXPECT_TRUE(c.done()) << "the phase ends in the frame it began";
        Settle();
        EXPECT_TRUE(server.Requests().empty());
        EXPECT_EQ(FilesUnder(Persistent()), files);
    }
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "AppLauncher:Bad Setting!!file = "));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, ", key = Update, value = 1"));
}

TEST_F(UpdateTest, TheBrowserPlayerAndTheWindowsEditorSkipTheUpdate) {
    for (auto platform : {engine::RuntimePlatform::WebGLPlayer, engine::RuntimePlatform::WindowsEditor}) {
        engine::Platform::Settings().platform = platform;
        Installed(LocalConfig());
        Version();
        launcher = nullptr;
        Update();
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(UpdateTest, UseRegengxinSkipsGateAndPatchingButFetchesTheScripts) {
    Files files = Installed(LocalConfig());
    Version({{"UseRegengxin", "1"}, {"EngineVersion", "1.0.9"}, {"SwitchChannel", "7"}});
    Update();
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(box->shown.empty()) << "no version gate";
    EXPECT_EQ(Gets(),
              (std::vector<std::string>{"/ver/1/version.ini", "/ver/1/svrlistv2.lua", "/ver/1/notice.lua"}));
    files["config.ini"] += "UseRegengxin = 1\n";
    files.merge(DownloadFolderAfterUpdate());
    EXPECT_EQ(FilesUnder(Persistent()), files);
    EXPECT_EQ(Reports(), (std::vector<int>{105, 106}));
}

TEST_F(UpdateTest, TheGatePassesOnTheExtendedEngineVersion) {
    Installed(LocalConfig("true", "1.0.3"));
    Version({{"EngineVersion", "1.0.9"}, {"EngineVersionEx", "1.1.0"}});
    Update();
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(Reports(), (std::vector<int>{105, 106}));
}

TEST_F(UpdateTest, ContinueAtTheGateGoesOnPatchingHalfASecondLater) {
    Installed(LocalConfig("true", "1.0.2"));
    Version({{"EngineVersion", "1.0.9"}, {"EngineVersionEx", "1.0.8"}});
    Archives();
    PatchListText(ChainList());
    box->answer = Zor::AppMsgBoxOption::Cancel;
    MakeLauncher(false, true);
    float answeredAt = -1, patchListAt = -1;
    engine::Coroutine c = launcher->StartCoroutine(launcher->CoUpdateResources());
    ASSERT_TRUE(StepUntil([&] {
        if (answeredAt < 0 && !box->shown.empty() && !box->open)
            answeredAt = engine::Time::time();
        if (patchListAt < 0 && Count("/ver/1/patchlist.txt") > 0)
            patchListAt = engine::Time::time();
        return c.done();
    }));
    Settle();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].title, "Update");
    EXPECT_EQ(
        box->shown[0].msg,
        "The current game version number is too low. Do you want to start downloading the latest version?");
    EXPECT_EQ(box->shown[0].ok, "Download");
    EXPECT_EQ(box->shown[0].cancel, std::optional<std::string>("Continue"));
    EXPECT_GE(patchListAt - answeredAt, 0.5f - 0.021f);
    EXPECT_EQ(ConfigValue("Version"), "1.0.3");
    EXPECT_EQ(Reports(), (std::vector<int>{105, 106, 109}));
    EXPECT_TRUE(engine::Platform::Requests().openedUrls.empty());
}

// The gate's box on its panel, in the installation's language: the panel's Cancel button is
// Continue, and the update goes on.
TEST_F(UpdateTest, TheGateBoxOnItsPanelSpeaksTheInstallationsLanguage) {
    Installed(LocalConfig("true", "1.0.2") + "Language = th\n");
    Version({{"EngineVersion", "1.0.9"}});
    Archives();
    PatchListText(ChainList());
    MakeLauncher();
    auto msgPanel = std::make_shared<RecordingLauncherPanel>();
    launcher->SetMsgBox(std::make_shared<Zor::AppMsgBox>(msgPanel));
    engine::Coroutine c = launcher->StartCoroutine(launcher->CoUpdateResources());
    ASSERT_TRUE(StepUntil([&] { return msgPanel->active || c.done(); }));
    ASSERT_TRUE(msgPanel->active);
    EXPECT_EQ(msgPanel->Text("Root/TitleText"), "เกมอัปเดต");
    EXPECT_EQ(msgPanel->Text("Root/MsgBack/MsgText"),
              "หมายเลขเวอร์ชันปัจจุบันต่ำเกินไป ต้องการเริ่มดาวน์โหลดเวอร์ชันล่าสุดหรือไม่?");
    EXPECT_EQ(msgPanel->Text("Root/BtnList/OkBtn/Text"), "ดาวน์โหลด");
    EXPECT_EQ(msgPanel->Text("Root/BtnList/CancelBtn/Text"), "ดำเนินการต่อ");
    EXPECT_TRUE(msgPanel->childActive.at("Root/BtnList/CancelBtn"));
    Frame();
    EXPECT_TRUE(msgPanel->active) << "open until a button is pressed";
    EXPECT_EQ(Count("/ver/1/patchlist.txt"), 0);
    msgPanel->Click("Root/BtnList/CancelBtn");
    ASSERT_TRUE(StepUntil([&] { return c.done(); }));
    Settle();
    EXPECT_FALSE(Quit());
    EXPECT_EQ(ConfigValue("Version"), "1.0.3");
    EXPECT_TRUE(panel->Showed("กำลังดาวน์โหลดแพ็กอัปเดต...")) << "the status in Thai too";
}

TEST_F(UpdateTest, DownloadAtTheGateOpensOnlyAWebPageAndQuits) {
    for (const std::string& page :
         {Url("/get-client"), std::string("file:///etc/passwd"), std::string("javascript:x()"),
          std::string("HTTPS://example.invalid/get")}) {
        SCOPED_TRACE(page);
        Restart();
        Installed(LocalConfig());
        Version({{"EngineVersion", "1.0.9"}, {"DownloadPageUrl", page}});
        Update();
        EXPECT_TRUE(Quit());
        const bool web = page.starts_with("http") || page.starts_with("HTTP");
        EXPECT_EQ(engine::Platform::Requests().openedUrls,
                  web ? std::vector<std::string>{page} : std::vector<std::string>{});
        if (!web) {
            EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                                         "AppLauncher:Download Page Refused!!DownloadPageUrl = " + page));
        }
        EXPECT_EQ(Count("/ver/1/patchlist.txt"), 0);
    }
}

TEST_F(UpdateTest, VersionsCompareAsNumbers) {
    Installed(LocalConfig("true", "1.2.3"));
    Version({{"Version", "1.2.10"}});
    PatchListText("1.2.3|1.2.10|5|1\n");
    Update();
    EXPECT_EQ(Count("/ver/1/patchlist.txt"), 1) << "1002003 < 1002010";

    Restart();
    Installed(LocalConfig("true", "1.2.10"));
    Version({{"Version", "1.2.9"}});
    Update();
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Log, "No Need Update !!CurVer = 1.2.10, RemoteVersion = 1.2.9"));
    EXPECT_EQ(Count("/ver/1/patchlist.txt"), 1);
    EXPECT_FALSE(Quit());
}

TEST_F(UpdateTest, ADelayBeforeTheHeadersOnlyTakesLonger) {
    Installed(LocalConfig("true", "1.0.3"));
    Version();
    server.DelayHeaders("/ver/1/version.ini", 300);
    Update();
    EXPECT_FALSE(Quit()) << QuitText();
    EXPECT_EQ(Reports(), (std::vector<int>{105, 106}));
}

// ---- channel switch

TEST_F(UpdateTest, AChannelSwitchStoresTheNewBaseAndRunsThePhaseAgainFromThere) {
    for (const std::string& base : {Url("/ver/1"), Url("/ver/1/")}) {
        SCOPED_TRACE(base);
        Restart();
        Installed(LocalConfig("true", "1.0.3", base));
        Version({{"SwitchChannel", "7"}});
        Version({}, "ver/7");
        const auto before = server.Requests().size();
        Update();
        EXPECT_FALSE(Quit()) << QuitText();
        EXPECT_EQ(ConfigValue("VersionBaseUrl"), Url("/ver/7"));
        const std::vector<std::string> all = server.Requests();
        std::vector<std::string> gets(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        std::erase(gets, std::string("/report/report_client.php"));
        EXPECT_EQ(gets, (std::vector<std::string>{"/ver/1/version.ini", "/ver/7/version.ini",
                                                  "/ver/7/svrlistv2.lua", "/ver/7/notice.lua"}));
        EXPECT_EQ(ReadFile(Persistent("download/version.ini")), ReadFile(Www("ver/7/version.ini")));
    }
    EXPECT_EQ(Zor::AppLauncher::SwitchedVersionBaseUrl("cdn/ver/1", 7), "cdn/ver/7");
    EXPECT_EQ(Zor::AppLauncher::SwitchedVersionBaseUrl("cdn/ver/1/", 7), "cdn/ver/7");
    EXPECT_EQ(Zor::AppLauncher::SwitchedVersionBaseUrl("http://h:80", 7), "http://7");
    EXPECT_EQ(Zor::AppLauncher::SwitchedVersionBaseUrl("plain", 12), "12");
}

TEST_F(UpdateTest, ASwitchBackToABaseUsedInThisStartStopsWithNoVersionInfo) {
    Installed(LocalConfig());
    Version({{"SwitchChannel", "7"}});
    Version({{"SwitchChannel", "1"}}, "ver/7");
    Update();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(QuitText(), Chs(S::NO_VERSION_INFO));
    EXPECT_EQ(Count("/ver/1/version.ini"), 1);
    EXPECT_EQ(Count("/ver/7/version.ini"), 1);
    EXPECT_EQ(ConfigValue("VersionBaseUrl"), Url("/ver/7"));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                                 "AppLauncher:Switch Channel Refused!!VersionBaseUrl = " + Url("/ver/7") +
                                     ", SwitchChannel = 1, switches = 1"));
}

TEST_F(UpdateTest, ChannelSwitchesEndAfterThree) {
    Installed(LocalConfig());
    for (int channel = 1; channel <= 5; ++channel)
        Version({{"SwitchChannel", std::to_string(channel + 1)}}, "ver/" + std::to_string(channel));
    Update();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(QuitText(), Chs(S::NO_VERSION_INFO));
    for (int channel = 1; channel <= 4; ++channel)
        EXPECT_EQ(Count("/ver/" + std::to_string(channel) + "/version.ini"), 1) << channel;
    EXPECT_EQ(Count("/ver/5/version.ini"), 0);
}

// ---- scatter mode

struct ScatterTest : UpdateTest {
    std::string main = "print('patched main')";
    std::string extra = "extra bundle";
    std::string RemoteList(const std::string& tail = "") {
        return ListLine("data/readme.txt", kReadme2, "1.0.1") + ListLine("proto/game.pb", "proto") +
               ListLine("lua64/main.lua", main, "1.0.2") + ListLine("bg/extra.ab", extra, "1.0.2", 3) + tail;
    }
    void Serve(const std::string& list) {
        WriteFile(Www(Patch("1.0.2/filelist.txt")), list);
        WriteFile(Www(Patch("1.0.1/data/readme.txt")), kReadme2);
        WriteFile(Www(Patch("1.0.2/lua64/main.lua")), main);
        WriteFile(Www(Patch("1.0.2/bg/extra.ab")), extra);
    }
    // The package after the scatter run: the installed one with the patched script stored.
    std::string PatchedPak() {
        const fs::path scratch = folder.path() / "expected.pak";
        WriteFile(scratch, pak);
        {
            Zor::FilePackage p(scratch.string(), Zor::FileAccess::ReadWrite);
            std::vector<std::uint8_t> bytes(main.begin(), main.end());
            p.UpdateFile(Zor::Utility::RelativePathToHash("lua64/main.lua"), Crc32Mpeg2(main), bytes);
        }
        return ReadFile(scratch);
    }
};

TEST_F(ScatterTest, FetchesChangedAndNewFilesPacksScriptsAndRecordsEachInTheLocalList) {
    Files files = Installed(LocalConfig("false"));
    Version({{"Version", "1.0.2"}});
    const std::string remote = RemoteList();
    Serve(remote);
    Update();
    EXPECT_FALSE(Quit()) << QuitText();
    EXPECT_EQ(Gets(), (std::vector<std::string>{
                          "/ver/1/version.ini", "/" + Patch("1.0.2/filelist.txt"),
                          "/" + Patch("1.0.1/data/readme.txt"), "/" + Patch("1.0.2/lua64/main.lua"),
                          "/" + Patch("1.0.2/bg/extra.ab"), "/ver/1/svrlistv2.lua", "/ver/1/notice.lua"}));
    files["config.ini"] = LocalConfig("false") + "UseRegengxin = 0\n";
    files["config.ini"].replace(files["config.ini"].find("Version = 1.0.0"), 15, "Version = 1.0.2");
    files["config.ini"] += "PatchBaseUrl = " + Url("/cdn/unkown/patch") + "\nUsePasswardLogin = 1\n";
    files["data/readme.txt"] = kReadme2;
    files["bg/extra.ab"] = extra;
    files["lua.pak"] = PatchedPak();
    files["filelist.txt"] = ListLine("data/readme.txt", kReadme2, "1.0.1") +
                            ListLine("proto/game.pb", "proto") + ListLine("ui/main.ab", "bundle") +
                            ListLine("lua64/main.lua", main, "1.0.2") +
                            ListLine("bg/extra.ab", extra, "1.0.2", 3);
    files["download/filelist.txt"] = remote;
    files.merge(DownloadFolderAfterUpdate());
    EXPECT_EQ(FilesUnder(Persistent()), files) << "the loose script is gone, packed";
}

TEST_F(ScatterTest, InMicroClientModePriorityFilesAreLeftToTheBackgroundDownloader) {
    Installed(LocalConfig("false") + "UseMicroClient = true\n");
    Version({{"Version", "1.0.2"}});
    Serve(RemoteList());
    Update();
    EXPECT_FALSE(Quit()) << QuitText();
    EXPECT_EQ(Count("/" + Patch("1.0.2/bg/extra.ab")), 0);
    EXPECT_FALSE(fs::exists(Persistent("bg/extra.ab")));
    EXPECT_EQ(ConfigValue("Version"), "1.0.2");
}

TEST_F(ScatterTest, AnEntryClimbingOutIsNeverFetchedAndTheBoxNamesIt) {
    Installed(LocalConfig("false"));
    Version({{"Version", "1.0.2"}});
    Serve(RemoteList("../x.lua|1|1.0.2|1|0\n"));
    WriteFile(Www(Patch("1.0.2/../x.lua")), "escaped");
    MakeLauncher(false, true);
    Update();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(QuitText(), "Update Failed!!../x.lua");
    EXPECT_EQ(Count("/" + Patch("x.lua")), 0);
    EXPECT_EQ(Count("/" + Patch("1.0.2/../x.lua")), 0);
    EXPECT_FALSE(fs::exists(Persistent().parent_path() / "x.lua"));
    EXPECT_EQ(ReadFile(Persistent("data/readme.txt")), kReadme2) << "the entries before it are applied";
    EXPECT_NE(ReadFile(Persistent("filelist.txt")).find(ListLine("bg/extra.ab", extra, "1.0.2", 3)),
              std::string::npos);
    EXPECT_EQ(ConfigValue("Version"), "1.0.0") << "the version is stored only at the end";
}

// A body that is not the listed file, or a failed fetch, never replaces the installed copy, and
// the local list keeps the installed entry.
struct ScatterFault {
    const char* name;
    std::function<void(ScatterTest&)> arrange;
};

class ScatterFaults : public ScatterTest, public ::testing::WithParamInterface<ScatterFault> {};

TEST_P(ScatterFaults, KeepTheGoodOldCopyAndItsListEntry) {
    Files files = Installed(LocalConfig("false"));
    Version({{"Version", "1.0.2"}});
    Serve(RemoteList());
    GetParam().arrange(*this);
    Update();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(QuitText(), Chs(S::DOWNLOAD_PATCH_FAILED) + "data/readme.txt");
    files["config.ini"] += "UseRegengxin = 0\n";
    files["download/version.ini"] = ReadFile(Www("ver/1/version.ini"));
    files["download/filelist.txt"] = RemoteList();
    EXPECT_EQ(FilesUnder(Persistent()), files);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ScatterFaults,
    ::testing::Values(ScatterFault{"ServerError",
                                   [](ScatterTest& t) {
                                       t.server.FailWith("/" + t.Patch("1.0.1/data/readme.txt"), 500);
                                   }},
                      ScatterFault{"CutHalfway",
                                   [](ScatterTest& t) {
                                       t.server.CutHalf("/" + t.Patch("1.0.1/data/readme.txt"));
                                   }},
                      ScatterFault{"ProxyErrorPage",
                                   [](ScatterTest& t) {
                                       WriteFile(t.Www(t.Patch("1.0.1/data/readme.txt")),
                                                 "<html>gateway says hello</html>");
                                   }},
                      ScatterFault{"SameLengthOtherBytes",
                                   [](ScatterTest& t) {
                                       WriteFile(t.Www(t.Patch("1.0.1/data/readme.txt")), "README V2\n");
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- transport

TEST_F(UpdateTest, AVersionServerWhoseCertificateIsNotTrustedIsNotBelieved) {
    const fs::path certs = folder.path() / "certs";
    fs::create_directories(certs);
    auto made = peers::TestCertificates::Make({"127.0.0.1"}, {"localhost"});
    WriteFile(certs / "cert.pem", made.serverCertPem);
    WriteFile(certs / "key.pem", made.serverKeyPem);
    httplib::SSLServer tls((certs / "cert.pem").c_str(), (certs / "key.pem").c_str());
    std::atomic<int> served{0};
    tls.Get(R"(/.*)", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("UseRegengxin = 1\n", "text/plain");
    });
    const int port = tls.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { tls.listen_after_bind(); });
    while (!tls.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Installed(LocalConfig("true", "1.0.0", "https://127.0.0.1:" + std::to_string(port) + "/ver/1"));
    Update();
    tls.stop();
    thread.join();
    EXPECT_TRUE(Quit());
    EXPECT_EQ(QuitText(), Chs(S::NO_VERSION_INFO));
    EXPECT_EQ(served.load(), 0);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                                 "AppLauncher:Download File Failed!!url = https://127.0.0.1:"));
}

} // namespace
