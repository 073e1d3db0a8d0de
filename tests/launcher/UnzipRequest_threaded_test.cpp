// The zip worker: a real thread extracting real zip files.
#include "ArchiveFixtures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "launcher/UnzipRequest.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;
using launchertest::ReadFile;
using launchertest::WriteFile;
using launchertest::WriteZip;
using launchertest::ZipEntry;
using Zor::UnzipRequest;

struct UnzipTest : ::testing::Test {
    enginetest::TestFolder folder;
    fs::path zip = folder.path() / "patch.zip";
    fs::path dest = folder.path() / "root";
    engine::LogCapture capture;

    void SetUp() override {
        engine::Log::SetEcho(false);
        fs::create_directories(dest);
    }
    // Starts the request and waits (bounded) until the worker is done.
    static void Run(UnzipRequest& request) {
        request.Start();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!request.isDone() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(request.isDone());
    }
    // Every file under the folder, relative path -> bytes.
    static std::map<std::string, std::string> Files(const fs::path& root) {
        std::map<std::string, std::string> out;
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file())
                out[e.path().lexically_relative(root).generic_string()] = ReadFile(e.path());
        return out;
    }
    std::vector<std::string> ChunkLines() const {
        std::vector<std::string> out;
        for (auto& m : capture.Messages(engine::LogType::Log))
            if (m.starts_with("UnzipRequest:unzippedSize = "))
                out.push_back(m);
        return out;
    }
};

TEST_F(UnzipTest, AnArchiveWithoutEntriesIsDoneWithoutErrorAndWritesNothing) {
    WriteZip(zip, {});
    UnzipRequest request(zip.string(), dest.string());
    EXPECT_FALSE(request.isDone());
    EXPECT_EQ(request.progress(), 0.0f);
    Run(request);
    EXPECT_FALSE(request.error());
    EXPECT_EQ(request.progress(), 1.0f);
    EXPECT_EQ(request.unzippedSize(), 0);
    EXPECT_TRUE(Files(dest).empty());
}

TEST_F(UnzipTest, NestedEntriesMakeTheirFoldersAndReplaceAFileWithItsMetaSibling) {
    WriteFile(dest / "a/old.txt.meta", "meta");
    WriteFile(dest / "a/old.txt", "old");
    WriteZip(
        zip,
        {{"a/b/c.txt", "deep", {}}, {"dir/", "", {}}, {"a/old.txt", "new", {}}, {"top.bin", "\x01\x02", {}}});
    UnzipRequest request(zip.string(), dest.string());
    Run(request);
    EXPECT_FALSE(request.error());
    EXPECT_EQ(Files(dest), (std::map<std::string, std::string>{
                               {"a/b/c.txt", "deep"}, {"a/old.txt", "new"}, {"top.bin", "\x01\x02"}}));
    EXPECT_EQ(request.unzippedSize(), 9);
    EXPECT_EQ(request.zipPath(), zip.string());
    EXPECT_EQ(request.destDir(), dest.string());
}

TEST_F(UnzipTest, AFiveMebibyteEntryIsWrittenInThreeChunksWithOneLogLineEach) {
    std::string big(5 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>((i * 2654435761u) >> 13);
    WriteZip(zip, {{"big.bin", big, {}}});
    const auto length = fs::file_size(zip);
    UnzipRequest request(zip.string(), dest.string());
    Run(request);
    EXPECT_FALSE(request.error());
    EXPECT_EQ(request.unzippedSize(), 5242880);
    EXPECT_EQ(ReadFile(dest / "big.bin"), big);
    auto lines = ChunkLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("UnzipRequest:unzippedSize = 2097152,  fs len = " +
                                     std::to_string(length) + ", file = big.bin, position = "))
        << lines[0];
    EXPECT_TRUE(lines[1].starts_with("UnzipRequest:unzippedSize = 4194304,  fs len = ")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("UnzipRequest:unzippedSize = 5242880,  fs len = ")) << lines[2];
}

TEST_F(UnzipTest, AnEntryCrossingTheBufferBorderComesOutWholeAfterSmallerOnes) {
    std::string crossing(2 * 1024 * 1024 + 17, 'x');
    crossing[2 * 1024 * 1024] = 'B';
    WriteZip(zip, {{"small.txt", "abc", {}}, {"x/crossing.bin", crossing, {}}, {"after.txt", "z", {}}});
    UnzipRequest request(zip.string(), dest.string());
    Run(request);
    EXPECT_FALSE(request.error());
    EXPECT_EQ(ReadFile(dest / "x/crossing.bin"), crossing);
    EXPECT_EQ(ReadFile(dest / "after.txt"), "z");
    EXPECT_EQ(request.unzippedSize(), static_cast<std::int64_t>(3 + crossing.size() + 1));
    EXPECT_EQ(ChunkLines().size(), 4u); // one, two (2 MiB and 17 bytes), one
}

struct RefusedCase {
    const char* name;
    std::optional<unsigned> mode;
};

class RefusedEntry : public UnzipTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEntry, StopsWithErrorAndNothingIsWrittenOutsideTheFolder) {
    const RefusedCase& c = GetParam();
    WriteZip(zip, {{"first.txt", "1", {}}, {c.name, "../outside.txt", c.mode}, {"later.txt", "2", {}}});
    UnzipRequest request(zip.string(), dest.string());
    Run(request);
    EXPECT_TRUE(request.error());
    EXPECT_EQ(request.progress(), 1.0f);
    EXPECT_EQ(Files(dest), (std::map<std::string, std::string>{{"first.txt", "1"}}))
        << "nothing after the refusal";
    EXPECT_FALSE(fs::exists(folder.path() / "outside.txt"));
    EXPECT_FALSE(fs::exists("/abs"));
    for (auto& e : fs::recursive_directory_iterator(folder.path()))
        EXPECT_FALSE(e.is_symlink()) << e.path();
    EXPECT_TRUE(capture.Contains(engine::LogType::Log, "refused entry")) << "the reason is logged";
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedEntry,
                         ::testing::Values(RefusedCase{"../outside.txt", {}}, RefusedCase{"/abs", {}},
                                           RefusedCase{"a/../../outside.txt", {}},
                                           RefusedCase{"..\\outside.txt", {}},
                                           RefusedCase{"C:/outside.txt", {}},
                                           RefusedCase{"link", S_IFLNK | 0777},
                                           RefusedCase{"fifo", S_IFIFO | 0644}));

TEST_F(UnzipTest, ADotDotThatStaysInsideIsWritten) {
    WriteZip(zip, {{"a/../b.txt", "in", {}}});
    UnzipRequest request(zip.string(), dest.string());
    Run(request);
    EXPECT_FALSE(request.error());
    EXPECT_EQ(ReadFile(dest / "b.txt"), "in");
}

TEST_F(UnzipTest, AFolderLinkInsideTheTargetDoesNotLeadOut) {
    fs::create_directories(folder.path() / "elsewhere");
    fs::create_directory_symlink(folder.path() / "elsewhere", dest / "linked");
    WriteZip(zip, {{"linked/x.txt", "out", {}}});
    UnzipRequest request(zip.string(), dest.string());
    Run(request);
    EXPECT_TRUE(request.error());
    EXPECT_FALSE(fs::exists(folder.path() / "elsewhere/x.txt"));
}

TEST_F(UnzipTest, ALinkAtAFilesPlaceIsNeverWrittenThrough) {
    // Planted at the place of a file the archive brings, pointing out of the folder: once at a
    // file that exists there, once dangling.
    WriteFile(folder.path() / "outside.txt", "kept");
    fs::create_directories(dest / "sub");
    fs::create_symlink(folder.path() / "outside.txt", dest / "sub/a.txt");
    fs::create_symlink(folder.path() / "missing.txt", dest / "b.txt");
    for (const char* name : {"sub/a.txt", "b.txt"}) {
        SCOPED_TRACE(name);
        WriteZip(zip, {{name, "through the link", {}}});
        UnzipRequest request(zip.string(), dest.string());
        Run(request);
        EXPECT_TRUE(request.error());
        EXPECT_TRUE(capture.Contains(engine::LogType::Log, "a symbolic link stands on its way"));
    }
    EXPECT_EQ(ReadFile(folder.path() / "outside.txt"), "kept");
    EXPECT_FALSE(fs::exists(folder.path() / "missing.txt"));
}

TEST_F(UnzipTest, AMissingOrCorruptArchiveIsDoneWithErrorAndWritesNothing) {
    for (bool exists : {false, true}) {
        if (exists)
            WriteFile(zip, "this is not a zip archive at all");
        UnzipRequest request(zip.string(), dest.string());
        Run(request);
        EXPECT_TRUE(request.error());
        EXPECT_EQ(request.progress(), 1.0f);
        EXPECT_TRUE(Files(dest).empty());
    }
}

TEST_F(UnzipTest, ADamagedEntryKeepsTheEntriesBeforeIt) {
    std::string payload(4096, 'q');
    WriteZip(zip, {{"good.txt", "fine", {}}, {"bad.bin", payload, {}}});
    // Spoil the compressed bytes of the second entry (found by its stored name).
    std::string bytes = ReadFile(zip);
    std::size_t at = bytes.find("bad.bin");
    ASSERT_NE(at, std::string::npos);
    for (std::size_t i = at + 7; i < at + 7 + 20 && i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(~bytes[i]);
    WriteFile(zip, bytes);
    UnzipRequest request(zip.string(), dest.string());
    Run(request);
    EXPECT_TRUE(request.error());
    EXPECT_EQ(ReadFile(dest / "good.txt"), "fine");
    EXPECT_NE(ReadFile(dest / "bad.bin"), payload);
}

TEST_F(UnzipTest, StoppingEndsAfterTheChunkInHandWithoutError) {
    std::string big(6 * 1024 * 1024, 'a');
    WriteZip(zip, {{"one.bin", big, {}}, {"two.bin", big, {}}});
    UnzipRequest request(zip.string(), dest.string());
    request.setStopped(true); // before the worker's first chunk
    Run(request);
    EXPECT_TRUE(request.stopped());
    EXPECT_FALSE(request.error());
    EXPECT_EQ(request.progress(), 1.0f);
    EXPECT_FALSE(fs::exists(dest / "two.bin"));
}

TEST_F(UnzipTest, StartingTwiceRunsOneWorker) {
    WriteZip(zip, {{"a.txt", "once", {}}});
    UnzipRequest request(zip.string(), dest.string());
    request.Start();
    request.Start();
    Run(request);
    request.Start();
    EXPECT_EQ(request.unzippedSize(), 4);
}

TEST_F(UnzipTest, ARequestDestroyedWhileRunningStopsItsWorker) {
    std::string big(8 * 1024 * 1024, 'b');
    WriteZip(zip, {{"a.bin", big, {}}, {"b.bin", big, {}}, {"c.bin", big, {}}});
    {
        UnzipRequest request(zip.string(), dest.string());
        request.Start();
    }
    SUCCEED(); // the destructor joined the worker (the sanitizers would see a thread left behind)
}

// A routine waiting on the request resumes in the first frame in which it is done.
class Waiter : public engine::Behaviour {
    ZOR_OBJECT(Waiter, engine::Behaviour, "Test.UnzipWaiter")
public:
    engine::Routine Wait(UnzipRequest& request, bool& resumedDone) {
        request.Start();
        co_await request;
        resumedDone = request.isDone();
    }
};

TEST_F(UnzipTest, AWaitingRoutineResumesOnceTheRequestIsDone) {
    engine::Platform::Reset(folder.str());
    engine::Engine engine;
    WriteZip(zip, {{"a.txt", std::string(3 * 1024 * 1024, 'c'), {}}});
    UnzipRequest request(zip.string(), dest.string());
    bool resumed = false, resumedDone = false;
    auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine([](Waiter* w, UnzipRequest& r, bool& done, bool& flag) -> engine::Routine {
        co_await w->Wait(r, done);
        flag = true;
    }(waiter, request, resumedDone, resumed));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!resumed && std::chrono::steady_clock::now() < end) {
        engine.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(resumedDone);
    engine::Platform::Reset();
}

} // namespace
