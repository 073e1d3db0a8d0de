// The background downloader on its two real threads against a real HTTP server on 127.0.0.1.
#include "HttpPeer.h"
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "resources/ResourceFileDownloadManager.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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
    std::string listedCrc; // empty: the content's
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
                      std::to_string(f.content.size()) + "|" + std::to_string(f.priority) + "\n";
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
