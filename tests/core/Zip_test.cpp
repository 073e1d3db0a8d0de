#include "support/CoreTest.h"

#include <zip.h>

using namespace Zor;
using coretest::ReadText;
using coretest::WriteText;
namespace fs = std::filesystem;

namespace {

struct ZipTest : coretest::CoreTest {
    // An archive holding the given entries exactly as named.
    void MakeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
        int error = 0;
        zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(z, nullptr);
        for (const auto& [name, content] : entries) {
            if (name.ends_with('/')) {
                ASSERT_GE(zip_dir_add(z, name.c_str(), 0), 0);
                continue;
            }
            zip_source_t* s = zip_source_buffer(z, content.data(), content.size(), 0);
            ASSERT_GE(zip_file_add(z, name.c_str(), s, 0), 0) << name;
        }
        ASSERT_EQ(zip_close(z), 0);
    }
};

std::uint32_t U32(const std::string& s, std::size_t at) {
    return std::uint8_t(s[at]) | std::uint8_t(s[at + 1]) << 8 | std::uint8_t(s[at + 2]) << 16 |
           std::uint32_t(std::uint8_t(s[at + 3])) << 24;
}

// The general-purpose flags of every local and central header in a zip file, with the names.
std::vector<std::pair<std::string, unsigned>> HeaderFlags(const std::string& zip) {
    std::vector<std::pair<std::string, unsigned>> out;
    for (std::size_t i = 0; i + 46 <= zip.size(); ++i) {
        std::uint32_t sig = U32(zip, i);
        if (sig == 0x04034b50u) {
            unsigned nameLen = std::uint8_t(zip[i + 26]) | std::uint8_t(zip[i + 27]) << 8;
            out.emplace_back("L:" + zip.substr(i + 30, nameLen),
                             std::uint8_t(zip[i + 6]) | std::uint8_t(zip[i + 7]) << 8);
        } else if (sig == 0x02014b50u) {
            unsigned nameLen = std::uint8_t(zip[i + 28]) | std::uint8_t(zip[i + 29]) << 8;
            out.emplace_back("C:" + zip.substr(i + 46, nameLen),
                             std::uint8_t(zip[i + 8]) | std::uint8_t(zip[i + 9]) << 8);
        }
    }
    return out;
}

} // namespace

TEST_F(ZipTest, FolderRoundTripWithUtf8NameFlagOnEveryEntry) {
    WriteText(Path("src/main.lua"), "print(1)");
    WriteText(Path("src/ui/login.lua"), std::string(100000, 'x'));
    WriteText(Path("src/ui/\xE4\xB8\xAD.txt"), "zh");
    Utility::ZipFolderTo(Path("src") + "/", Path("out/p.zip"));

    auto flags = HeaderFlags(ReadText(Path("out/p.zip")));
    ASSERT_EQ(flags.size(), 6u);
    for (const auto& [name, f] : flags)
        EXPECT_TRUE(f & 0x800) << name;
    EXPECT_EQ(flags[0].first, "L:main.lua");

    WriteText(Path("dst/main.lua"), "old");
    WriteText(Path("dst/main.lua.meta"), "stale");
    Utility::UnzipToFolder(Path("out/p.zip"), Path("dst"));
    EXPECT_EQ(ReadText(Path("dst/main.lua")), "print(1)");
    EXPECT_EQ(ReadText(Path("dst/ui/login.lua")), std::string(100000, 'x'));
    EXPECT_EQ(ReadText(Path("dst/ui/\xE4\xB8\xAD.txt")), "zh");
    EXPECT_FALSE(fs::exists(Path("dst/main.lua.meta")));
}

TEST_F(ZipTest, UnzipNeverWritesOutsideItsFolder) {
    fs::create_directories(Path("outside"));
    fs::create_directories(Path("dst"));
    fs::create_directory_symlink(Path("outside"), Path("dst/link"));
    MakeZip(Path("bad.zip"), {{"../x", "1"},
                              {"/abs", "2"},
                              {"a/../../x", "3"},
                              {"..\\y", "4"},
                              {"link/z", "5"},
                              {"dir/", ""},
                              {"a/../ok.txt", "ok"},
                              {"./b/c.txt", "c"}});
    engine::LogCapture capture;
    Utility::UnzipToFolder(Path("bad.zip"), Path("dst"));
    EXPECT_EQ(ReadText(Path("dst/ok.txt")), "ok");
    EXPECT_EQ(ReadText(Path("dst/b/c.txt")), "c");
    EXPECT_FALSE(fs::exists(Path("x")));
    EXPECT_FALSE(fs::exists(Path("y")));
    EXPECT_FALSE(fs::exists("/abs"));
    EXPECT_FALSE(fs::exists(Path("dst/abs")));
    EXPECT_FALSE(fs::exists(Path("outside/z")));
    EXPECT_FALSE(fs::exists(Path("dst/dir")));
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 5u);
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                                 "Utility:UnzipToFolder Skip Entry Outside The Folder!!name = ../x"));
}

TEST_F(ZipTest, UnzipNeverWritesThroughALink) {
    // Links planted in the destination: at entries' own paths (dangling or naming a file outside)
    // and at folders on their way (leading outside, or inside the destination).
    WriteText(Path("outside/secret.txt"), "secret");
    WriteText(Path("dst/real/kept.txt"), "kept");
    fs::create_symlink(Path("outside/planted.txt"), Path("dst/dangling.txt"));
    fs::create_symlink(Path("outside/secret.txt"), Path("dst/live.txt"));
    fs::create_directory_symlink(Path("outside"), Path("dst/away"));
    fs::create_directory_symlink(Path("dst/real"), Path("dst/inner"));
    const char* linked[] = {"dangling.txt", "live.txt", "away/new.txt", "inner/kept.txt", "inner/deep/n.txt"};
    std::vector<std::pair<std::string, std::string>> entries{{"plain/ok.txt", "ok"}};
    for (const char* name : linked)
        entries.emplace_back(name, "written");
    MakeZip(Path("links.zip"), entries);

    engine::LogCapture capture;
    Utility::UnzipToFolder(Path("links.zip"), Path("dst"));

    EXPECT_EQ(ReadText(Path("dst/plain/ok.txt")), "ok");
    for (const char* name : linked) {
        EXPECT_TRUE(capture.Contains(
            engine::LogType::Warning,
            std::string("Utility:UnzipToFolder Skip Entry Through A Symbolic Link!!name = ") + name))
            << name;
    }
    EXPECT_EQ(capture.Count(engine::LogType::Warning), std::size(linked));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("outside/planted.txt"))));
    EXPECT_EQ(ReadText(Path("outside/secret.txt")), "secret");
    EXPECT_FALSE(fs::exists(Path("outside/new.txt")));
    EXPECT_EQ(ReadText(Path("dst/real/kept.txt")), "kept");
    EXPECT_FALSE(fs::exists(Path("dst/real/deep")));
    for (const char* link : {"dst/dangling.txt", "dst/live.txt", "dst/away", "dst/inner"})
        EXPECT_TRUE(fs::is_symlink(Path(link))) << link << " is left as it was";
}

TEST_F(ZipTest, DamagedArchiveIsAnError) {
    WriteText(Path("junk.zip"), "PK\x03\x04 not really a zip");
    EXPECT_THROW(Utility::UnzipToFolder(Path("junk.zip"), Path("dst")), std::runtime_error);
    EXPECT_THROW(Utility::UnzipToFolder(Path("none.zip"), Path("dst")), std::runtime_error);
}
