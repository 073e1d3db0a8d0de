#include "PakTool.h"
#include "core/package/FilePackage.h"
#include "core/util/Utility.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using Zor::FileAccess;
using Zor::FilePackage;
using Zor::Utility;

namespace {

struct PakToolTest : ::testing::Test {
    enginetest::TestFolder folder;
    std::string Path(const std::string& p) const { return folder.str() + "/" + p; }
    void Write(const std::string& p, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(Path(p)).parent_path());
        Utility::FileWriteAllText(Path(p), text);
    }
};

} // namespace

TEST_F(PakToolTest, BuildGivesTheLayoutOfOneByOneUpdates) {
    Write("src/main.lua", "print('main')");
    Write("src/ui/login.lua", "return {}");
    Write("src/ui/empty.lua", "");
    Write("src/readme.txt", "not a script");
    std::ostringstream log;
    EXPECT_EQ(zorpak::Build({Path("src"), Path("out/lua.pak"), "lua64", "*.lua"}, log), 3u);

    // The same entries added one by one, in name order, give the same bytes.
    {
        FilePackage p(Path("expected.pak"), FileAccess::ReadWrite);
        for (const char* name : {"main.lua", "ui/empty.lua", "ui/login.lua"}) {
            auto bytes = Utility::FileReadAllBytes(Path(std::string("src/") + name));
            p.UpdateFile(Utility::RelativePathToHash(std::string("lua64/") + name), Utility::GetCRC32(bytes),
                         bytes);
        }
    }
    EXPECT_EQ(Utility::FileReadAllBytes(Path("out/lua.pak")),
              Utility::FileReadAllBytes(Path("expected.pak")));

    FilePackage built(Path("out/lua.pak"), FileAccess::Read);
    EXPECT_EQ(built.ReadFile(built.FindFileIndex(Utility::RelativePathToHash("LUA64/UI/Login.lua"))),
              (std::vector<std::uint8_t>{'r', 'e', 't', 'u', 'r', 'n', ' ', '{', '}'}));

    std::ostringstream listing;
    zorpak::List(Path("out/lua.pak"), listing);
    EXPECT_NE(listing.str().find("3 entries"), std::string::npos);
    EXPECT_EQ(listing.str().find("mismatch"), std::string::npos);

    std::ostringstream out;
    EXPECT_EQ(zorpak::Extract(Path("out/lua.pak"), Path("x"), "lua64/ui/login.lua", out), 1u);
    EXPECT_EQ(Utility::ReadAllText(Path("x/lua64/ui/login.lua")), "return {}");
    EXPECT_EQ(zorpak::Extract(Path("out/lua.pak"), Path("all"), "", out), 3u);
    EXPECT_THROW(zorpak::Extract(Path("out/lua.pak"), Path("x"), "../lua64/main.lua", out),
                 zorpak::ToolError);
}

TEST_F(PakToolTest, CollidingIdsAreRefusedBeforeAnythingIsWritten) {
    Write("src/Main.lua", "a");
    Write("src/main.lua", "b"); // the same id: ids ignore letter case
    std::ostringstream log;
    try {
        zorpak::Build({Path("src"), Path("lua.pak"), "", "*"}, log);
        ADD_FAILURE() << "accepted";
    } catch (const zorpak::ToolError& e) {
        EXPECT_NE(std::string(e.what()).find("have the same id"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(Path("lua.pak")));
}

TEST_F(PakToolTest, LatinOneNamesShareTheIdOfTheirLowerCaseAndOlderPackagesStillExtract) {
    Write("src/\xC3\x89tat.lua", "a");
    Write("src/\xC3\xA9tat.lua", "b"); // "État" and "état": one id
    std::ostringstream log;
    EXPECT_THROW(zorpak::Build({Path("src"), Path("lua.pak"), "", "*"}, log), zorpak::ToolError);

    // A package built while ids lower-cased ASCII letters only.
    {
        FilePackage p(Path("older.pak"), FileAccess::ReadWrite);
        const std::vector<std::uint8_t> bytes{'o', 'k'};
        p.UpdateFile(Utility::RelativePathToHashAsciiLowered("lua64/\xC3\x89tat.lua"),
                     Utility::GetCRC32(bytes), bytes);
    }
    std::ostringstream out;
    EXPECT_EQ(zorpak::Extract(Path("older.pak"), Path("x"), "lua64/\xC3\x89tat.lua", out), 1u);
    EXPECT_EQ(Utility::ReadAllText(Path("x/lua64/\xC3\x89tat.lua")), "ok");
}

TEST_F(PakToolTest, CommandLine) {
    Write("src/a.lua", "x");
    Write("src/A.lua", "y");
    std::string exe = ZOR_PAK_EXE;
    EXPECT_EQ(std::system((exe + " --help > /dev/null").c_str()), 0);
    EXPECT_NE(std::system((exe + " build " + Path("src") + " " + Path("p.pak") + " 2> /dev/null").c_str()),
              0);
    std::filesystem::remove(Path("src/A.lua"));
    EXPECT_EQ(std::system((exe + " build -q " + Path("src") + " " + Path("p.pak")).c_str()), 0);
    EXPECT_EQ(std::system((exe + " list " + Path("p.pak") + " > /dev/null").c_str()), 0);
    EXPECT_NE(std::system((exe + " list " + Path("none.pak") + " 2> /dev/null").c_str()), 0);
}
