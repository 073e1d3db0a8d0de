// The background downloader on its two real threads against a real HTTP server on 127.0.0.1.
#include "HttpPeer.h"
#include "TcpPeer.h"
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "resources/ResourceFileDownloadManager.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <thread>

using namespace Zor;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string Crc(const std::string& content) {
    return std::to_string(
        Utility::GetCRC32(std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size())));
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

template <typename Pred> bool WaitFor(Pred pred, int ms = 5000) {
    auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (!pred()) {
        if (Clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

struct RemoteFile {
    std::string name;
    std::string content;
    int priority;
    std::string listedCrc;                  // empty: the content's
    std::optional<std::int64_t> listedSize; // none: the content's
};

struct DownloaderTest : ::testing::Test {
    enginetest::TestFolder folder;
    zortest::HttpPeer peer;
    engine::LogCapture log;
    std::unique_ptr<ResourceFileDownloadManager> dl = std::make_unique<ResourceFileDownloadManager>();

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Platform::Reset(folder.str());
        ResourceFileDownloadManager::Options options;
        options.firstRetryPauseMs = 20;
        options.maxRetryPauseMs = 80;
        options.maxAttempts = 3;
        options.readTimeoutMs = 1000;
        dl->SetOptions(options);
    }
    // Held answers must not end at the short read time-out of the other tests.
    void PatientReads() {
        ResourceFileDownloadManager::Options options;
        options.firstRetryPauseMs = 20;
        options.maxRetryPauseMs = 80;
        options.maxAttempts = 3;
        options.readTimeoutMs = 60000;
        dl->SetOptions(options);
    }
    void TearDown() override {
        dl.reset();
        engine::Platform::Reset();
    }
    std::string persistent() const { return Utility::GetRuntimePersistentDataPath(); }
    std::string localList() const { return persistent() + "/filelist.txt"; }

    // Serves the files under /v1/ and writes the remote list; `local` is the local list's text.
    void Init(const std::vector<RemoteFile>& files, const std::string& local = "") {
        std::string remote;
        for (const auto& f : files) {
            peer.Put("/v1/" + f.name, f.content);
            remote += f.name + "|" + (f.listedCrc.empty() ? Crc(f.content) : f.listedCrc) + "|v1|" +
                      std::to_string(f.listedSize.value_or(static_cast<std::int64_t>(f.content.size()))) +
                      "|" + std::to_string(f.priority) + "\n";
        }
        fs::create_directories(persistent());
        fs::create_directories(folder.path() / "download");
        std::ofstream(localList()) << local;
        std::ofstream(folder.path() / "download" / "filelist.txt") << remote;
        dl->Init(localList(), (folder.path() / "download" / "filelist.txt").string(), peer.url());
    }
    void Finish() {
        ASSERT_TRUE(WaitFor([&] { return dl->lowPriorityDownloadFinished(); }));
        ASSERT_TRUE(WaitFor([&] { return dl->highPriorityDownloadFinished(); }));
    }
};

TEST_F(DownloaderTest, FetchesQueuedFilesHighestPriorityFirstAndRecordsThem) {
    Init({{"a.ab", "aaaa", 1, ""},
          {"b.ab", "bbbb", 5, ""},
          {"c/c.ab", "cccc", 2, ""},
          {"start.ab", "zero", 0, ""},
          {"same.ab", "same", 3, ""},
          {"changed.ab", "new!", 0, ""}},
         "same.ab|" + Crc("same") + "|v0|4|3\nchanged.ab|1|v0|4|0\n");
    dl->StartDownload(true);
    Finish();
    EXPECT_EQ(peer.Requests(), (std::vector<std::string>{"/v1/b.ab", "/v1/c/c.ab", "/v1/a.ab"}));
    EXPECT_EQ(Read(persistent() + "/c/c.ab"), "cccc");
    EXPECT_EQ(Read(persistent() + "/b.ab"), "bbbb");
    EXPECT_FALSE(fs::exists(persistent() + "/start.ab"));
    const std::string list = Read(localList());
    EXPECT_NE(list.find("b.ab|" + Crc("bbbb") + "|v1|4|5\n"), std::string::npos) << list;
    EXPECT_NE(list.find("a.ab|" + Crc("aaaa") + "|v1|4|1\n"), std::string::npos) << list;
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "DoLowPriorityDownload:download Finished!!"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "DoHighPriorityDownload:download Finished!!"));
}

TEST_F(DownloaderTest, RequireFilePromotesAQueuedFileOnce) {
    const std::string slow(4000, 's');
    Init({{"p5.ab", slow, 5, ""}, {"p2.ab", slow, 2, ""}, {"p1.ab", "one", 1, ""}});
    peer.Drip("/v1/p5.ab", 1000, 100);
    peer.Drip("/v1/p2.ab", 1000, 100);
    EXPECT_EQ(ResourceFileDownloadManager().RequireFile("p1.ab"), nullptr) << "not initialised";
    dl->StartDownload(true);
    ASSERT_TRUE(peer.WaitForRequests("/v1/p5.ab", 1));

    auto p1 = dl->RequireFile("p1.ab");
    ASSERT_NE(p1, nullptr);
    auto p2 = dl->RequireFile("p2.ab");
    ASSERT_EQ(p2->downloadState, FileDownloadState::Downloading);
    log.Clear();
    dl->RequireFile("p2.ab"); // still downloading: promoted once only
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "SetAsHighPriority Failed!!:p2.ab"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "FileList:File is already in list !!File = p2.ab"));
    EXPECT_EQ(dl->RequireFile("unlisted.ab"), nullptr);

    Finish();
    EXPECT_EQ(peer.Requests(), (std::vector<std::string>{"/v1/p5.ab", "/v1/p1.ab", "/v1/p2.ab"}));
    EXPECT_EQ(p1->downloadState, FileDownloadState::Downloaded);
    EXPECT_EQ(p2->downloadState, FileDownloadState::Downloaded);
    EXPECT_EQ(Read(persistent() + "/requiredResourceList.txt"),
              "p1.ab|" + Crc("one") + "|v1|3|1\np2.ab|" + Crc(slow) + "|v1|4000|2\n");
}

TEST_F(DownloaderTest, AFailedFileIsRetriedAfterAPause) {
    Init({{"a.ab", "after 404", 1, ""}, {"h.ab", "high", 0, ""}});
    peer.FailWith("/v1/a.ab", 404, 1);
    dl->StartDownload(true);
    Finish();
    EXPECT_EQ(peer.CountOf("/v1/a.ab"), 2);
    EXPECT_EQ(Read(persistent() + "/a.ab"), "after 404");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "DoLowPriorityDownload Failed!!file = a.ab"));
}

TEST_F(DownloaderTest, AFileThatKeepsFailingEndsDownloadFailed) {
    std::ofstream(folder.path() / "keep") << "";
    Init({{"bad.ab", "x", 1, ""}, {"ok.ab", "fine", 1, ""}});
    peer.FailWith("/v1/bad.ab", 500);
    dl->StartDownload(false); // no low-priority thread: the game asks for the file
    auto bad = dl->RequireFile("bad.ab");
    ASSERT_TRUE(WaitFor([&] { return bad->downloadState != FileDownloadState::Downloading; }));
    EXPECT_EQ(bad->downloadState, FileDownloadState::DownloadFailed);
    EXPECT_EQ(peer.CountOf("/v1/bad.ab"), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "DoHighPriorityDownload Failed!!file = bad.ab"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "ResourceFileDownloadManager:Download Failed!!file = bad.ab"));
    EXPECT_FALSE(fs::exists(persistent() + "/bad.ab"));
    EXPECT_EQ(peer.CountOf("/v1/ok.ab"), 0) << "without the daemon thread nothing else is fetched";
}

TEST_F(DownloaderTest, UnsafeNamesAreRefusedAndNothingIsWrittenOutside) {
    Init({{"../evil.ab", "evil", 3, ""},
          {"sub/../../evil2.ab", "evil", 2, ""},
          {"/tmp/zor-evil-abs.ab", "evil", 2, ""},
          {"good.ab", "good", 1, ""}});
    dl->StartDownload(true);
    Finish();
    EXPECT_EQ(peer.Requests(), (std::vector<std::string>{"/v1/good.ab"}));
    EXPECT_FALSE(fs::exists(folder.path() / "evil.ab"));
    EXPECT_FALSE(fs::exists(folder.path() / "evil2.ab"));
    EXPECT_FALSE(fs::exists("/tmp/zor-evil-abs.ab"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Refused file name outside the save folder!!file = ../evil.ab"));
    EXPECT_EQ(dl->RequireFile("../evil.ab")->downloadState, FileDownloadState::DownloadFailed);
}

TEST_F(DownloaderTest, ABodyWithTheWrongCrcOrSizeIsNeverKept) {
    Init({{"crc.ab", "tampered", 2, "12345"}, {"cut.ab", std::string(50000, 'c'), 1, ""}},
         "crc.ab|1|v0|3|2\n");
    std::ofstream(persistent() + "/crc.ab") << "old";
    peer.CutBody("/v1/cut.ab", 1000);
    dl->StartDownload(true);
    Finish();
    EXPECT_EQ(peer.CountOf("/v1/crc.ab"), 3);
    EXPECT_TRUE(log.Contains(
        engine::LogType::Error,
        "ResourceFileDownloadManager:Check Crc32 Failed!!file = crc.ab, crc32 = 12345, downloadCrc32 = " +
            Crc("tampered")));
    EXPECT_EQ(Read(persistent() + "/crc.ab"), "old") << "the older file stays until a good one arrives";
    EXPECT_FALSE(fs::exists(persistent() + "/cut.ab"));
    EXPECT_FALSE(fs::exists(persistent() + "/cut.ab.download"));
    EXPECT_FALSE(fs::exists(persistent() + "/crc.ab.download"));
    EXPECT_EQ(Read(localList()), "crc.ab|1|v0|3|2\n");
}

TEST_F(DownloaderTest, AFailedLowPriorityFileIsQueuedAgainAtTheFront) {
    Init({{"p5.ab", "five", 5, ""}, {"p2.ab", "two", 2, ""}, {"p1.ab", "one", 1, ""}});
    peer.FailWith("/v1/p5.ab", 404, 1);
    dl->StartDownload(true);
    Finish();
    EXPECT_EQ(peer.Requests(), (std::vector<std::string>{"/v1/p5.ab", "/v1/p2.ab", "/v1/p1.ab", "/v1/p5.ab"}))
        << "fetched again after every other queued file";
    EXPECT_EQ(Read(persistent() + "/p5.ab"), "five");
}

TEST_F(DownloaderTest, TheLowPriorityThreadWaitsWhileAHighPriorityFileDownloads) {
    PatientReads();
    Init({{"p5.ab", "five", 5, ""}, {"p3.ab", "three", 3, ""}, {"p1.ab", "one", 1, ""}});
    std::shared_ptr<ResourceFileInfo> p3;
    std::atomic<int> p3WhenP1Asked{-1};
    peer.OnRequest([&](const std::string& path) {
        if (path == "/v1/p1.ab") {
            p3WhenP1Asked = static_cast<int>(p3->downloadState.load());
        }
    });
    peer.Hold("/v1/p5.ab");
    peer.Hold("/v1/p3.ab");
    dl->StartDownload(true);
    ASSERT_TRUE(peer.WaitForRequests("/v1/p5.ab", 1));
    p3 = dl->RequireFile("p3.ab"); // the high-priority thread takes it while p5.ab is on its way
    ASSERT_TRUE(peer.WaitForRequests("/v1/p3.ab", 1));
    auto p5 = dl->RequireFile("p5.ab");
    peer.Release("/v1/p5.ab");
    ASSERT_TRUE(WaitFor([&] { return p5->downloadState == FileDownloadState::Downloaded; }));
    EXPECT_FALSE(peer.WaitForRequests("/v1/p1.ab", 1, 300)) << "not while p3.ab downloads";
    peer.Release("/v1/p3.ab");
    Finish();
    EXPECT_EQ(p3WhenP1Asked, static_cast<int>(FileDownloadState::Downloaded));
    EXPECT_EQ(peer.Requests(), (std::vector<std::string>{"/v1/p5.ab", "/v1/p3.ab", "/v1/p1.ab"}));
}

TEST_F(DownloaderTest, ARequiredFileThatTheLowPriorityThreadFailedMovesToTheHighPriorityRing) {
    PatientReads();
    // p5.ab never matches its listed CRC; the game asks for it while the low-priority thread has it.
    Init({{"p5.ab", "five", 5, "1"}, {"p2.ab", "two", 2, ""}, {"p1.ab", "one", 1, ""}});
    peer.Hold("/v1/p5.ab");
    peer.Hold("/v1/p2.ab");
    dl->StartDownload(true);
    ASSERT_TRUE(peer.WaitForRequests("/v1/p5.ab", 1));
    auto p5 = dl->RequireFile("p5.ab");
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "SetAsHighPriority Failed!!:p5.ab"));
    peer.Release("/v1/p5.ab");
    ASSERT_TRUE(peer.WaitForRequests("/v1/p2.ab", 1));
    EXPECT_TRUE(peer.WaitForRequests("/v1/p5.ab", 2))
        << "fetched again by the high-priority thread while the low-priority one is busy";
    peer.Release("/v1/p2.ab");
    Finish();
    EXPECT_EQ(p5->downloadState, FileDownloadState::DownloadFailed);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "DoLowPriorityDownload Failed!!file = p5.ab"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "DoHighPriorityDownload Failed!!file = p5.ab"));
}

TEST_F(DownloaderTest, ANegativeSizeIsRefusedWhenReadAndALongBodyStopsAtTheListedSize) {
    Init({{"neg.ab", "whole body", 2, "", -1}, {"long.ab", std::string(4 << 20, 'x'), 1, "", 100}});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "FileList:Invalid line !!Line = neg.ab|"));
    EXPECT_EQ(dl->RequireFile("neg.ab"), nullptr) << "not in the list";
    dl->StartDownload(true);
    Finish();
    EXPECT_EQ(peer.CountOf("/v1/neg.ab"), 0);
    EXPECT_EQ(peer.CountOf("/v1/long.ab"), 3);
    const std::string prefix = "Check Size Failed!!file = long.ab, size = 100, downloadSize > ";
    int checked = 0;
    for (const auto& line : log.Lines()) {
        if (auto at = line.message.find(prefix); at != std::string::npos) {
            EXPECT_LE(std::stoll(line.message.substr(at + prefix.size())), 100)
                << "stopped at the listed size";
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3);
    EXPECT_FALSE(fs::exists(persistent() + "/long.ab"));
    EXPECT_FALSE(fs::exists(persistent() + "/long.ab.download"));
}

TEST_F(DownloaderTest, LinksBelowTheSaveFolderAreNeverWrittenThrough) {
    Init({{"linked/evil.ab", "evil", 5, ""},
          {"dangling/evil.ab", "evil", 4, ""},
          {"deep/linked/evil.ab", "evil", 3, ""},
          {"temp.ab", "evil", 2, ""},
          {"good/ok.ab", "good", 1, ""}});
    const fs::path outside = folder.path() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "victim.txt") << "keep";
    fs::create_directory_symlink(outside, persistent() + "/linked");
    fs::create_directory_symlink(outside / "missing", persistent() + "/dangling");
    fs::create_directories(persistent() + "/deep");
    fs::create_directory_symlink(outside, persistent() + "/deep/linked");
    fs::create_symlink(outside / "victim.txt", persistent() + "/temp.ab.download");
    dl->StartDownload(true);
    Finish();

    EXPECT_EQ(peer.Requests(), (std::vector<std::string>{"/v1/good/ok.ab"}));
    EXPECT_EQ(Read(persistent() + "/good/ok.ab"), "good");
    EXPECT_EQ(Read(outside / "victim.txt"), "keep");
    EXPECT_FALSE(fs::exists(outside / "evil.ab"));
    EXPECT_FALSE(fs::exists(outside / "missing"));
    for (const char* line :
         {"file = linked/evil.ab, at = linked", "file = dangling/evil.ab, at = dangling",
          "file = deep/linked/evil.ab, at = deep/linked", "file = temp.ab, at = temp.ab.download"}) {
        EXPECT_TRUE(log.Contains(
            engine::LogType::Error,
            std::string("ResourceFileDownloadManager:Refused a path through a symbolic link!!") + line))
            << line;
    }
    EXPECT_EQ(dl->RequireFile("temp.ab")->downloadState, FileDownloadState::DownloadFailed);
}

TEST_F(DownloaderTest, ASilentServerEndsTheDownloadAtTheResponseTimeOut) {
    peers::TcpPeer silent; // accepts, reads the request and never answers
    ResourceFileDownloadManager::Options options;
    options.responseTimeoutMs = 300;
    options.readTimeoutMs = 300000;
    options.maxAttempts = 1;
    dl->SetOptions(options);
    fs::create_directories(persistent());
    const std::string remote = (folder.path() / "remote.txt").string();
    std::ofstream(remote) << "silent.ab|1|v1|4|1\n";
    const std::string base = "http://127.0.0.1:" + std::to_string(silent.Port());
    dl->Init(localList(), remote, base);
    dl->StartDownload(true);
    ASSERT_TRUE(silent.Accept());
    ASSERT_TRUE(WaitFor([&] { return dl->lowPriorityDownloadFinished(); }, 20000));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "ResourceFileDownloadManager:No answer within 300 ms!!url = " + base + "/v1/silent.ab"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "ResourceFileDownloadManager:Download Failed!!file = silent.ab, attempts = 1"));
}

TEST_F(DownloaderTest, DestroyAbortsATransferInFlight) {
    Init({{"stall.ab", "never", 1, ""}});
    peer.Stall("/v1/stall.ab");
    dl->StartDownload(true);
    ASSERT_TRUE(peer.WaitForRequests("/v1/stall.ab", 1));
    auto start = Clock::now();
    dl->Destroy();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(fs::exists(persistent() + "/stall.ab"));
    EXPECT_FALSE(fs::exists(persistent() + "/stall.ab.download"));
}

} // namespace
