// zor-bundle's filelist.txt checked by its consumer: the background downloader fetches the built
// bundles from a real HTTP server with the list the tool wrote, and keeps each one only when its
// size and CRC text match.
#include "BundleTool.h"
#include "HttpPeer.h"
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "resources/ResourceFileDownloadManager.h"
#include "support/TestFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(BundleFileListTest, TheDownloaderAcceptsEveryFileOfTheListTheToolWrote) {
    engine::Log::SetEcho(false);
    enginetest::TestFolder folder;
    engine::Platform::Reset(folder.str());
    const fs::path art = folder.path() / "art";
    fs::create_directories(art);
    std::ofstream(art / "title.txt") << "Zor";
    std::ofstream(art / "story.txt") << std::string(300000, 'n');
    std::ofstream(art / "bundles.json")
        << json{{"bundles",
                 {{{"name", "common.ab"},
                   {"priority", 2},
                   {"assets", {{{"name", "Title"}, {"kind", "text"}, {"file", "title.txt"}}}}},
                  {{"name", "docs/story.ab"},
                   {"priority", 1},
                   {"dependencies", {"common.ab"}},
                   {"assets", {{{"name", "Story"}, {"kind", "bytes"}, {"file", "story.txt"}}}}}}}}
               .dump();
    const fs::path served = folder.path() / "server";
    std::ostringstream out;
    ASSERT_EQ(zorbundle::Build((art / "bundles.json").string(), (served / "v3").string(), out, "v3"), 2);

    zortest::HttpPeer peer(served);
    const std::string persistent = Zor::Utility::GetRuntimePersistentDataPath();
    fs::create_directories(persistent);
    engine::LogCapture log;
    {
        Zor::ResourceFileDownloadManager dl;
        dl.Init(persistent + "/filelist.txt", (served / "v3" / "filelist.txt").string(), peer.url());
        dl.StartDownload(true);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!(dl.lowPriorityDownloadFinished() && dl.highPriorityDownloadFinished()) &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(dl.lowPriorityDownloadFinished());
    }
    EXPECT_EQ(peer.Requests(), (std::vector<std::string>{"/v3/common.ab", "/v3/docs/story.ab"}));
    for (const char* name : {"common.ab", "docs/story.ab"}) {
        EXPECT_EQ(Read(fs::path(persistent) / name), Read(served / "v3" / name)) << name;
    }
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find("Failed"), std::string::npos) << line.message;
    }
    // The local list now holds the two bundles as the tool listed them ("Resource", priority 0,
    // is the launcher's to fetch).
    std::istringstream lines(Read(served / "v3" / "filelist.txt"));
    std::string listed, line;
    while (std::getline(lines, line)) {
        if (!line.starts_with("Resource|")) {
            listed += line + "\n";
        }
    }
    EXPECT_EQ(Read(fs::path(persistent) / "filelist.txt"), listed);
    engine::Platform::Reset();
}

} // namespace
