#include "core/io/FileStream.h"
#include "core/io/MemoryStream.h"
#include "support/CoreTest.h"

using namespace Zor;
using coretest::ReadText;
using coretest::WriteText;
namespace fs = std::filesystem;

namespace {
struct UtilityFilesTest : coretest::CoreTest {};
} // namespace

TEST_F(UtilityFilesTest, MakeSureCanSaveToPathClearsTheFileAndItsMeta) {
    WriteText(Path("a/f.txt"), "old");
    WriteText(Path("a/f.txt.meta"), "meta");
    Utility::MakeSureCanSaveToPath(Path("a/f.txt"));
    EXPECT_FALSE(fs::exists(Path("a/f.txt")));
    EXPECT_FALSE(fs::exists(Path("a/f.txt.meta")));

    Utility::MakeSureCanSaveToPath(Path("b/c/g.txt"));
    EXPECT_TRUE(fs::is_directory(Path("b/c")));

    WriteText(Path("w.txt.meta"), "meta");
    WriteText(Path("w.txt"), "old");
    Utility::WriteAllText(Path("w.txt"), "new");
    EXPECT_EQ(ReadText(Path("w.txt")), "new");
    EXPECT_TRUE(fs::exists(Path("w.txt.meta"))); // WriteAllText leaves the meta alone

    Utility::ForceWriteAllBytes(Path("x/y.bin"), coretest::Bytes("\x01\x02"));
    EXPECT_EQ(ReadText(Path("x/y.bin")), "\x01\x02");
    EXPECT_EQ(Utility::ReadAllText(Path("missing.txt")), "");
    EXPECT_THROW(Utility::FileReadAllBytes(Path("missing.txt")), fs::filesystem_error);
}

TEST_F(UtilityFilesTest, CopyAndMoveKeepRelativePaths) {
    WriteText(Path("src/a.lua"), "a");
    WriteText(Path("src/sub/b.lua"), "b");
    WriteText(Path("src/sub/c.txt"), "c");
    WriteText(Path("dst/a.lua"), "old");
    WriteText(Path("dst/a.lua.meta"), "stale");
    Utility::CopyDirectory(Path("src"), Path("dst"), "*.lua");
    EXPECT_EQ(ReadText(Path("dst/a.lua")), "a");
    EXPECT_EQ(ReadText(Path("dst/sub/b.lua")), "b");
    EXPECT_FALSE(fs::exists(Path("dst/sub/c.txt")));
    EXPECT_FALSE(fs::exists(Path("dst/a.lua.meta")));

    Utility::MoveDirectory(Path("src/"), Path("moved"), "*.*");
    EXPECT_EQ(ReadText(Path("moved/sub/c.txt")), "c");
    EXPECT_FALSE(fs::exists(Path("src/sub/b.lua")));
    EXPECT_TRUE(fs::is_directory(Path("src/sub"))); // folders stay
}

TEST(UtilitySearchPattern, Wildcards) {
    struct {
        const char *name, *pattern;
        bool match;
    } cases[] = {{"a.lua", "*.lua", true}, {"a.lua.bak", "*.lua", false}, {"README", "*.*", true},
                 {"README", "*", true},    {"ab.txt", "a?.txt", true},    {"abc.txt", "a?.txt", false},
                 {"x.y.z", "*.z", true},   {"lua", "*.lua", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Utility::MatchesSearchPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST_F(UtilityFilesTest, PlainOperationsAndStreams) {
    Utility::CreateDirectory(Path("d/e"));
    EXPECT_TRUE(Utility::DirectoryExists(Path("d/e")));
    Utility::FileWriteAllText(Path("d/e/t.txt"), "one\r\ntwo\rthree\n");
    EXPECT_EQ(Utility::FileReadAllLines(Path("d/e/t.txt")),
              (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_THROW(Utility::DirectoryDelete(Path("d"), false), fs::filesystem_error);
    Utility::FileDelete(Path("d/e/t.txt"));
    EXPECT_FALSE(Utility::FileExists(Path("d/e/t.txt")));
    Utility::DirectoryDelete(Path("d"), true);
    EXPECT_FALSE(Utility::DirectoryExists(Path("d")));

    std::vector<std::uint8_t> big(600000);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 7);
    MemoryStream in(big);
    auto out = Utility::NewFileStream(Path("s.bin"), FileMode::Create, FileAccess::Write);
    Utility::CopyStream(in, *out);
    out->Close();
    EXPECT_EQ(Utility::FileReadAllBytes(Path("s.bin")), big);
    EXPECT_THROW(Utility::NewFileStream(Path("none/s.bin"), FileMode::Open, FileAccess::Read),
                 fs::filesystem_error);
    EXPECT_THROW(Utility::NewFileStream(Path("s.bin"), FileMode::CreateNew, FileAccess::Write),
                 fs::filesystem_error);
}
