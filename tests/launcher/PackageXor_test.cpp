// The script package's XOR step with the installation's key.
#include "launcher/PackageXor.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct XorTest : ::testing::Test {
    enginetest::TestFolder folder;
    std::string path = folder.str() + "/lua.pak";
    std::string original;
    void SetUp() override {
        original.resize(2 * 2097152 + 5);
        for (std::size_t i = 0; i < original.size(); ++i)
            original[i] = static_cast<char>(i * 31 + (i >> 9));
        std::ofstream(path, std::ios::binary) << original;
    }
};

TEST_F(XorTest, TheKeyPositionRunsOnAcrossChunkBordersAndTwiceGivesTheFileBack) {
    const std::string key = "k3y";
    Zor::XorFileWithKey(path, key);
    const std::string once = Read(path);
    ASSERT_EQ(once.size(), original.size());
    for (std::size_t k :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{2097151},
          std::size_t{2097152}, std::size_t{2097153}, std::size_t{4194304}, original.size() - 1})
        EXPECT_EQ(once[k], static_cast<char>(original[k] ^ key[k % 3])) << "byte " << k;
    EXPECT_FALSE(std::filesystem::exists(path + "decode"));
    Zor::XorFileWithKey(path, key);
    EXPECT_EQ(Read(path), original);
}

TEST_F(XorTest, SmallChunksGiveTheSameBytes) {
    Zor::XorFileWithKey(path, "\xE5\xAF\x86"); // the UTF-8 bytes of a key that is one character
    const std::string whole = Read(path);
    std::ofstream(path, std::ios::binary) << original;
    Zor::XorFileWithKey(path, "\xE5\xAF\x86", 1000003);
    EXPECT_EQ(Read(path), whole);
}

TEST_F(XorTest, AnEmptyKeyChangesNothing) {
    Zor::XorFileWithKey(path, "");
    EXPECT_EQ(Read(path), original);
}

} // namespace
