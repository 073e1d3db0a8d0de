#include "engine/core/Log.h"
#include "resources/ResourceFileList.h"
#include "resources/SafeRelativePath.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Zor;

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ResourceFileListTest : ::testing::Test {
    enginetest::TestFolder folder;
    engine::LogCapture log;
    std::string Path(const std::string& name = "filelist.txt") const {
        return (folder.path() / name).string();
    }
    void SetUp() override { engine::Log::SetEcho(false); }
};

TEST_F(ResourceFileListTest, ParsesLinesByTheFieldRules) {
    struct Case {
        std::string text;
        std::vector<std::string> lines; // the entries, as saved
        std::string logged;
    } cases[] = {
        {"a.ab|12|v1|100|3\n", {"a.ab|12|v1|100|3"}, ""},
        {"a.ab|12|v1|100\n", {}, ""},                                // four fields: skipped
        {"a.ab|12|v1|100|3|extra|more\n", {"a.ab|12|v1|100|3"}, ""}, // fields after the fifth ignored
        {"a.ab|12|v1|100|3\r\nb.ab|7|v2|5|0\r\n", {"a.ab|12|v1|100|3", "b.ab|7|v2|5|0"}, ""},
        {"a.ab|1|v1|1|1\na.ab|2|v2|2|2\n",
         {"a.ab|1|v1|1|1"},
         "FileList:File is already in list !!File = a.ab"},
        {"a.ab|1|v1|big|1\nb.ab|2|v|2|2", {"b.ab|2|v|2|2"}, "FileList:Invalid line !!Line = a.ab|1|v1|big|1"},
        {"a.ab|1|v1|1|99999999999\n", {}, "FileList:Invalid line"}, // priority beyond 32 bits
        {"a.ab|1|v1|-1|2\nb.ab|1|v1|0|1\n",
         {"b.ab|1|v1|0|1"},
         "FileList:Invalid line !!Line = a.ab|1|v1|-1|2"},
        {"a.ab|1|v1|1|-2\n\n\n", {"a.ab|1|v1|1|-2"}, ""}, // a negative priority is a priority
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        ResourceFileList list(Path("absent.txt"));
        list.LoadText(c.text);
        ASSERT_EQ(list.GetItemCount(), static_cast<int>(c.lines.size()));
        for (int i = 0; i < list.GetItemCount(); ++i) {
            EXPECT_EQ(list.GetItemByIndex(i)->ToLine(), c.lines[static_cast<std::size_t>(i)]);
        }
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged));
        }
    }
}

TEST_F(ResourceFileListTest, SaveAndLoadKeepEntriesAndOrder) {
    { std::ofstream(Path()) << "z.ab|3|v1|30|1\r\na.ab|1|v1|10|0\nm/x.chs|2|v2|20|5\n"; }
    ResourceFileList list(Path());
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.FindItem("m/x.chs")->size, 20);
    EXPECT_EQ(list.FindItem("nope"), nullptr);
    EXPECT_EQ(list.GetItemByIndex(3), nullptr);
    EXPECT_EQ(list.GetItemByIndex(-1), nullptr);
    list.Save();
    EXPECT_EQ(Read(Path()), "z.ab|3|v1|30|1\na.ab|1|v1|10|0\nm/x.chs|2|v2|20|5\n");
    ResourceFileList again(Path());
    EXPECT_EQ(again.ToText(), list.ToText());
    EXPECT_FALSE(fs::exists(Path() + ".tmp"));
}

TEST_F(ResourceFileListTest, UpdateItemWritesOnlyRealChanges) {
    ResourceFileList list(Path());
    list.UpdateItem("a.ab", "1", "v1", 10, 1);
    EXPECT_EQ(Read(Path()), "a.ab|1|v1|10|1\n");

    fs::remove(Path());
    list.UpdateItem("a.ab", "1", "v1", 10, 9); // only the priority: neither stored nor written
    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_EQ(list.FindItem("a.ab")->priority, 1);

    list.UpdateItem("a.ab", "2", "v2", 11, 9);
    EXPECT_EQ(Read(Path()), "a.ab|2|v2|11|9\n");
    list.UpdateItem("b.ab", "5", "v2", 1, 0);
    EXPECT_EQ(Read(Path()), "a.ab|2|v2|11|9\nb.ab|5|v2|1|0\n");
}

TEST(SafeRelativePath, RefusesNamesThatLeaveTheFolder) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"a.ab", true},  {"ui/main.chs", true},  {"a..b/c", true},    {"./a", true},
        {"", false},     {"/etc/passwd", false}, {"\\x\\y", false},   {"..", false},
        {"../a", false}, {"a/../../b", false},   {"a\\..\\b", false}, {"C:/x", false},
        {"a/..", false}, {"a/b/../c", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafeRelativePath(c.name), c.safe) << c.name;
    }
}

} // namespace
