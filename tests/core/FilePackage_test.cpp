#include "core/package/FilePackageUtil.h"
#include "support/CoreTest.h"

#include <unistd.h>

using namespace Zor;
namespace fs = std::filesystem;

namespace {

struct FilePackageTest : coretest::CoreTest {
    std::string pak = Path("lua.pak");

    std::vector<std::uint8_t> File() { return Utility::FileReadAllBytes(pak); }
};

std::vector<std::uint8_t> Blob(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<std::uint8_t>(seed + i);
    return v;
}

std::int32_t I32(const std::vector<std::uint8_t>& f, std::size_t at) {
    return static_cast<std::int32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 |
                                     std::uint32_t(f[at + 3]) << 24);
}

void Put32(std::vector<std::uint8_t>& f, std::size_t at, std::int64_t v) {
    for (int i = 0; i < 4; ++i)
        f[at + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i));
}

} // namespace

TEST_F(FilePackageTest, ByteExactLayoutThroughUpdates) {
    const std::uint64_t id = Utility::RelativePathToHash("lua64/main.lua");
    auto first = Blob(100, 1);
    {
        FilePackage p(pak, FileAccess::ReadWrite);
        EXPECT_EQ(File().size(), 8u);
        p.UpdateFile(id, Utility::GetCRC32(first), first);
    }
    auto f = File();
    ASSERT_EQ(f.size(), 128u);
    EXPECT_EQ(I32(f, 0), 0);
    EXPECT_EQ(I32(f, 4), 108);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), f.begin() + 8));
    EXPECT_EQ(PackageFileIndex::Read(f.data() + 108),
              (PackageFileIndex{id, Utility::GetCRC32(first), 8, 100}));

    struct Step {
        std::size_t size;
        std::uint8_t seed;
        std::int32_t offset, table;
        std::size_t fileSize;
    } steps[] = {
        {60, 9, 8, 108, 128},    // shorter: in place, the table stays
        {150, 7, 108, 258, 278}, // longer: at the old table offset, the table moves
        {150, 7, 108, 258, 278}, // same CRC: nothing written
    };
    for (const auto& s : steps) {
        auto before = File();
        auto blob = Blob(s.size, s.seed);
        {
            FilePackage p(pak, FileAccess::ReadWrite);
            const PackageFileIndex& e = p.UpdateFile(id, Utility::GetCRC32(blob), blob);
            EXPECT_EQ(e.dataOffset, s.offset);
            EXPECT_EQ(e.dataLen, static_cast<std::int32_t>(s.size));
        }
        f = File();
        EXPECT_EQ(f.size(), s.fileSize);
        EXPECT_EQ(I32(f, 4), s.table);
        EXPECT_TRUE(std::equal(blob.begin(), blob.end(), f.begin() + s.offset));
        FilePackage r(pak, FileAccess::Read);
        EXPECT_EQ(r.ReadFile(r.FindFileIndex(id)), blob);
    }
    EXPECT_FALSE(fs::exists(pak + ".journal"));
}

TEST_F(FilePackageTest, NewEntriesAppendInFirstAddedOrder) {
    {
        FilePackage p(pak, FileAccess::ReadWrite);
        for (std::uint64_t id : {30u, 10u, 20u})
            p.UpdateFile(id, static_cast<std::uint32_t>(id), Blob(id, 0));
        p.UpdateFile(10, 99, Blob(5, 3)); // an update keeps the entry's position
    }
    FilePackage r(pak, FileAccess::Read);
    std::vector<std::uint64_t> ids;
    for (const auto& e : r.Entries())
        ids.push_back(e.id);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{30, 10, 20}));
    EXPECT_EQ(r.ReadFile(r.FindFileIndex(10)), Blob(5, 3));
    EXPECT_EQ(r.ReadFile(nullptr), std::nullopt);
}

TEST_F(FilePackageTest, DamagedIndexIsRefused) {
    {
        FilePackage p(pak, FileAccess::ReadWrite);
        p.UpdateFile(1, 1, Blob(40, 0));
        p.UpdateFile(2, 2, Blob(40, 1));
    }
    const auto good = File(); // header, 80 bytes of data, table at 88 with two records
    ASSERT_EQ(I32(good, 4), 88);
    struct Case {
        const char* what;
        std::size_t at; // byte to overwrite with value (4 bytes)
        std::int64_t value;
        const char* message;
    } cases[] = {
        {"negative length", 88 + 20 + 16, -1, "negative length"},
        {"length past the table", 88 + 20 + 16, 41, "outside the data area"},
        {"huge length", 88 + 16, INT32_MAX, "outside the data area"},
        {"offset in the header", 88 + 12, 4, "outside the data area"},
        {"negative offset", 88 + 12, -100, "outside the data area"},
        {"offset plus length overflows", 88 + 12, INT32_MAX - 10, "outside the data area"},
        {"table offset past the end", 4, 1000, "table offset"},
        {"table offset in the header", 4, 3, "table offset"},
        {"duplicate id", 88 + 20, 1, "listed twice"},
    };
    for (const auto& c : cases) {
        auto bad = good;
        Put32(bad, c.at, c.value);
        Utility::FileWriteAllBytes(pak, bad);
        try {
            FilePackage p(pak, FileAccess::Read);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const PackageError& e) {
            EXPECT_NE(std::string(e.what()).find("FilePackage:Open Failed!!path = " + pak),
                      std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
    Utility::FileWriteAllBytes(pak, std::vector<std::uint8_t>(good.begin(), good.begin() + 5));
    EXPECT_THROW(FilePackage(pak, FileAccess::Read), PackageError);
}

TEST_F(FilePackageTest, ShortTailMissingFileAndReadIntoBuffer) {
    {
        FilePackage p(pak, FileAccess::ReadWrite);
        p.UpdateFile(5, 5, Blob(10, 0));
    }
    auto f = File();
    f.insert(f.end(), 19, 0xAB);
    Utility::FileWriteAllBytes(pak, f);
    FilePackage p(pak, FileAccess::Read);
    ASSERT_EQ(p.Entries().size(), 1u);

    std::vector<std::uint8_t> buffer(16, 0xEE);
    EXPECT_EQ(p.ReadFile(p.FindFileIndex(5), buffer), 10);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 10, Blob(10, 0).begin()));
    EXPECT_EQ(buffer[10], 0xEE);
    std::vector<std::uint8_t> small(9);
    EXPECT_THROW(p.ReadFile(p.FindFileIndex(5), small), std::length_error);
    EXPECT_EQ(p.ReadFile(nullptr, small), 0);
    EXPECT_THROW(p.UpdateFile(6, 6, Blob(3, 0)), fs::filesystem_error);

    FilePackage absent(Path("none/lua.pak"), FileAccess::Read);
    EXPECT_FALSE(absent.isOpen());
    EXPECT_EQ(absent.FindFileIndex(5), nullptr);
    EXPECT_FALSE(fs::exists(Path("none")));
    p.Close();
    p.Close();
    EXPECT_EQ(p.FindFileIndex(5), nullptr);
}

TEST_F(FilePackageTest, ManagerAnswersFromTheFirstPackageThatHoldsTheId) {
    {
        FilePackage a(Path("a.pak"), FileAccess::ReadWrite), b(Path("b.pak"), FileAccess::ReadWrite);
        a.UpdateFile(1, 1, coretest::Bytes("from a"));
        b.UpdateFile(1, 2, coretest::Bytes("from b!"));
        b.UpdateFile(2, 3, coretest::Bytes("only b"));
    }
    auto& m = FilePackageManager::Instance();
    m.AddPackage(Path("a.pak"), FileAccess::Read);
    m.AddPackage(Path("b.pak"), FileAccess::Read);
    m.AddPackage(Path("missing.pak"), FileAccess::Read);
    EXPECT_EQ(m.ReadFile(1), coretest::Bytes("from a"));
    EXPECT_EQ(m.GetFileLen(2), 6);
    EXPECT_EQ(m.GetFileLen(3), 0);
    EXPECT_EQ(m.ReadFile(3), std::nullopt);
    std::vector<std::uint8_t> buffer(64);
    EXPECT_EQ(m.ReadFile(2, buffer), 6);
    EXPECT_EQ(m.ReadFile(3, buffer), 0);
    FilePackage* package = nullptr;
    const PackageFileIndex* index = nullptr;
    EXPECT_FALSE(m.FindFile(3, package, index));
    EXPECT_EQ(package, nullptr);
    m.Destroy();
    EXPECT_EQ(m.packageCount(), 0u);
    EXPECT_EQ(m.GetFileLen(1), 0);
}

TEST_F(FilePackageTest, PackSingleFileAndVirtualFileReads) {
    const std::string root = Persistent("");
    coretest::WriteText(Persistent("lua64/ui/login.lua"), "return 1");
    {
        FilePackage p(Persistent("lua.pak"), FileAccess::ReadWrite);
        FilePackageUtil::PackSingleFile(p, Persistent("lua64/ui/login.lua"), root);
        FilePackageUtil::PackSingleFile(p, Persistent("lua64/none.lua"), root);
        ASSERT_EQ(p.Entries().size(), 1u);
        EXPECT_EQ(p.Entries()[0].id, Utility::RelativePathToHash("lua64/ui/login.lua"));
        EXPECT_EQ(p.Entries()[0].crc32, Utility::GetCRC32(coretest::Bytes("return 1")));
    }
    FilePackageManager::Instance().AddPackage(Persistent("lua.pak"), FileAccess::Read);
    fs::remove(Persistent("lua64/ui/login.lua"));
    EXPECT_EQ(Utility::ReadAllBytesVF("Lua64/UI/Login.lua"), coretest::Bytes("return 1"));
    // A loose file under the persistent root wins over the package.
    coretest::WriteText(Persistent("lua64/ui/login.lua"), "return 2");
    EXPECT_EQ(Utility::ReadAllBytesVF("lua64/ui/login.lua"), coretest::Bytes("return 2"));
    LuaByteBuffer b = Utility::ReadAllBytesToLuaVF("lua64/ui/login.lua");
    EXPECT_EQ(b.Length, 8);
    EXPECT_EQ(Utility::ReadAllBytesVF("lua64/absent.lua"), std::nullopt);
    EXPECT_EQ(Utility::ReadAllBytesToLuaVF("lua64/absent.lua").Length, 0);
}

// An update interrupted at any step (the process ends there) leaves the package as it was before,
// once it is opened again.
TEST_F(FilePackageTest, InterruptedUpdateLeavesTheOldPackage) {
    GTEST_FLAG_SET(death_test_style, "fast"); // the child shares this test's folder
    struct Case {
        std::size_t newSize;
        int step;
    } cases[] = {{150, 1}, {150, 2}, {150, 3}, {150, 4}, {30, 2}, {30, 3}, {5, 2}};
    for (const auto& c : cases) {
        fs::remove(pak);
        std::vector<std::uint8_t> original;
        {
            FilePackage p(pak, FileAccess::ReadWrite);
            for (std::uint64_t id = 1; id <= 6; ++id)
                p.UpdateFile(id, static_cast<std::uint32_t>(id), Blob(40, static_cast<std::uint8_t>(id)));
            original = File();
        }
        auto update = [&] {
            static int crashStep;
            crashStep = c.step;
            FilePackage::s_updateStepHookForTests = [](int step) {
                if (step == crashStep)
                    _exit(3);
            };
            FilePackage p(pak, FileAccess::ReadWrite);
            p.UpdateFile(c.newSize == 5 ? 99 : 3, 1234, Blob(c.newSize, 200));
            _exit(0);
        };
        EXPECT_EXIT(update(), ::testing::ExitedWithCode(3), "") << c.newSize << " " << c.step;
        if (c.step > 1) {
            EXPECT_NE(File(), original) << "the child should have changed something";
        }
        FilePackage reopened(pak, FileAccess::Read);
        EXPECT_EQ(File(), original) << c.newSize << " " << c.step;
        EXPECT_FALSE(fs::exists(pak + ".journal"));
        EXPECT_EQ(reopened.ReadFile(reopened.FindFileIndex(3)), Blob(40, 3));
    }
}

TEST_F(FilePackageTest, TornJournalIsDroppedAndThePackageKept) {
    {
        FilePackage p(pak, FileAccess::ReadWrite);
        p.UpdateFile(1, 1, Blob(30, 0));
    }
    const auto original = File();
    struct Case {
        const char* what;
        std::string journal;
    } cases[] = {
        {"empty", ""},
        {"cut short", std::string("ZPJ1\x80\0\0\0", 8)},
        {"bad checksum",
         std::string("ZPJ1\x08\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0\0\0\0\0\x04\0\0\0xxxx\0\0\0\0", 36)},
    };
    for (const auto& c : cases) {
        coretest::WriteText(pak + ".journal", c.journal);
        FilePackage p(pak, FileAccess::Read);
        EXPECT_FALSE(fs::exists(pak + ".journal")) << c.what;
        EXPECT_EQ(File(), original) << c.what;
        EXPECT_EQ(p.ReadFile(p.FindFileIndex(1)), Blob(30, 0)) << c.what;
    }
    // A journal without its package goes too; the package stays absent.
    fs::remove(pak);
    coretest::WriteText(pak + ".journal", "ZPJ1");
    FilePackage absent(pak, FileAccess::Read);
    EXPECT_FALSE(fs::exists(pak + ".journal"));
    EXPECT_FALSE(fs::exists(pak));
}
