#include "support/HostTest.h"

using namespace Zor;

namespace {

struct ScriptReadTest : hosttest::HostTest {
    // The text the read hook answers for a path, or nothing.
    std::optional<std::string> Read(const std::string& path) {
        int len = -1;
        auto* bytes = AppRoot::ReadScriptFile("lua64", path, len);
        if (!bytes) {
            EXPECT_EQ(len, 0);
            return std::nullopt;
        }
        EXPECT_LE(static_cast<std::size_t>(len), bytes->size());
        return std::string(bytes->begin(), bytes->begin() + len);
    }
};

TEST_F(ScriptReadTest, FindFileNamesAndFolders) {
    LuaFileUtils& files = LuaFileUtils::Instance();
    coretest::WriteText(Path("a/ui/login.lua"), "");
    coretest::WriteText(Path("b/ui/login.lua"), "");
    coretest::WriteText(Path("b/only.lua"), "");
    EXPECT_TRUE(files.AddSearchPath(Path("a"), false));
    EXPECT_TRUE(files.AddSearchPath(Path("b"), false));
    EXPECT_FALSE(files.AddSearchPath(Path("a"), true));
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{Path("a"), Path("b")}));

    struct Case {
        std::string name;
        std::optional<std::string> found;
    } cases[] = {
        {"", ""},
        {"UI/Login", Path("a/ui/login.lua")},
        {"ui/login.lua", Path("a/ui/login.lua")},
        {"ONLY", Path("b/only.lua")},
        {"missing", std::nullopt},
        {"/data/x", "/data/x.lua"}, // rooted: no folder consulted, no existence check
        {"/data/X.LUA", "/data/x.lua"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files.FindFile(c.name), c.found) << c.name;

    EXPECT_TRUE(files.AddSearchPath(Path("b2"), true));
    EXPECT_EQ(files.searchPaths().front(), Path("b2"));
}

TEST_F(ScriptReadTest, DownloadFolderThenScriptFolderThenPackage) {
    AddSearchFolders();
    coretest::WriteText(Download("a/b.lua"), "download");
    coretest::WriteText(Scripts("a/b.lua"), "scripts");
    coretest::WriteText(Scripts("c/d.lua"), "scripts");
    WritePackage({{"lua64/a/b.lua", "package"},
                  {"lua64/c/d.lua", "package"},
                  {"lua64/e/f.lua", "package"},
                  {"lua64/empty.lua", ""}});
    OpenPackage();

    EXPECT_EQ(Read("a/b"), "download");
    EXPECT_EQ(Read("c/d"), "scripts");
    EXPECT_EQ(Read("e/f"), "package");
    EXPECT_EQ(Read("E/F"), "package"); // the package hash ignores case
    EXPECT_EQ(Read("e/f.lua"), "package");
    EXPECT_EQ(Read("empty"), std::nullopt); // an empty entry counts as missing
    EXPECT_EQ(Read("nowhere"), std::nullopt);

    coretest::WriteText(Scripts("blank.lua"), ""); // an empty file on disk is found
    EXPECT_EQ(Read("blank"), "");
}

TEST_F(ScriptReadTest, PackagesBuiltWhileTheHashLowerCasedAsciiOnlyAreStillRead) {
    // An older package: its ids lower-cased ASCII letters only, so "É" kept its upper case.
    std::filesystem::create_directories(Persistent(""));
    {
        FilePackage pak(Persistent("lua.pak"), FileAccess::ReadWrite);
        auto put = [&](std::uint64_t id, const std::string& text) {
            auto bytes = coretest::Bytes(text);
            pak.UpdateFile(id, Utility::GetCRC32(bytes), bytes);
        };
        put(Utility::RelativePathToHashAsciiLowered("lua64/ui/\xC3\x89"
                                                    "cran.lua"),
            "older");
        put(Utility::RelativePathToHashAsciiLowered("lua64/ui/\xC3\x89tat.lua"), "older");
        put(Utility::RelativePathToHash("lua64/ui/\xC3\x89tat.lua"), "updated");
    }
    OpenPackage();
    AddSearchFolders();
    EXPECT_EQ(Read("ui/\xC3\x89"
                   "cran"),
              "older")
        << "found under the older id";
    EXPECT_EQ(Read("UI/\xC3\x89"
                   "cran"),
              "older");
    EXPECT_EQ(Read("ui/\xC3\xA9"
                   "cran"),
              std::nullopt)
        << "the older id kept the case of \"É\"";
    EXPECT_EQ(Read("ui/\xC3\xA9tat"), "updated") << "an entry under the path hash comes first";
    EXPECT_EQ(Read("ui/\xC3\x89tat"), "updated");
    auto bytes = Utility::ReadAllBytesVF("lua64/ui/\xC3\x89"
                                         "cran.lua");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "older");
}

TEST_F(ScriptReadTest, SharedBufferGrowsToExactSizeAndNeverShrinks) {
    AddSearchFolders();
    constexpr std::size_t MiB = 1024 * 1024;
    coretest::WriteText(Scripts("big.lua"), std::string(3 * MiB, 'x'));
    coretest::WriteText(Scripts("small.lua"), std::string(MiB, 'y'));
    WritePackage({{"lua64/huge.lua", std::string(3 * MiB + 5, 'z')}});
    OpenPackage();

    std::vector<std::uint8_t>& shared = AppRoot::_luaFileReadBuffer();
    ASSERT_GE(shared.size(), AppRoot::kInitialReadBufferSize);

    int len = 0;
    auto* big = AppRoot::ReadScriptFile("lua64", "big", len);
    EXPECT_EQ(big, &shared);
    EXPECT_EQ(len, static_cast<int>(3 * MiB));
    EXPECT_EQ(shared.size(), 3 * MiB);

    auto* small = AppRoot::ReadScriptFile("lua64", "small", len);
    EXPECT_EQ(small, &shared);
    EXPECT_EQ(len, static_cast<int>(MiB));
    EXPECT_EQ(shared.size(), 3 * MiB);
    EXPECT_EQ(shared[MiB - 1], 'y');
    EXPECT_EQ(shared[MiB], 'x'); // the older, longer content stays behind readLen

    AppRoot::ReadScriptFile("lua64", "huge", len);
    EXPECT_EQ(len, static_cast<int>(3 * MiB + 5));
    EXPECT_EQ(shared.size(), 3 * MiB + 5);
}

TEST_F(ScriptReadTest, ResolverWithoutHookReadsTheFoundFile) {
    AddSearchFolders();
    coretest::WriteText(Scripts("x.lua"), "return 1");
    int len = -1;
    auto* bytes = LuaFileUtils::Instance().ReadFile("x", len);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + len), "return 1");
    EXPECT_EQ(LuaFileUtils::Instance().ReadFile("y", len), nullptr);
    EXPECT_EQ(len, 0);

    int hooked = 0;
    LuaFileUtils::Instance().readFileCallback = [&](const std::string& path, int& n) {
        hooked++;
        return AppRoot::ReadScriptFile("lua64", path, n);
    };
    LuaFileUtils::Instance().ReadFile("x", len);
    EXPECT_EQ(hooked, 1);

    LuaFileUtils::Dispose();
    EXPECT_FALSE(LuaFileUtils::HasInstance());
    EXPECT_TRUE(LuaFileUtils::Instance().searchPaths().empty());
    EXPECT_FALSE(LuaFileUtils::Instance().readFileCallback);
}

} // namespace
