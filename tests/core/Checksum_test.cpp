#include "core/util/Crc32Mpeg2.h"
#include "support/CoreTest.h"

#include <random>

using namespace Zor;

namespace {

// The definition, one bit at a time.
std::uint32_t BitwiseReference(std::uint32_t crc, std::span<const std::uint8_t> data) {
    for (std::uint8_t b : data) {
        crc ^= std::uint32_t(b) << 24;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

} // namespace

TEST(Crc32Mpeg2Test, CheckValues) {
    EXPECT_EQ(Utility::GetCRC32(coretest::Bytes("123456789")), 0x0376E6E7u);
    EXPECT_EQ(Utility::GetCRC32(std::string_view("123456789")), 0x0376E6E7u);
    EXPECT_EQ(Utility::GetCRC32(std::span<const std::uint8_t>()), 0xFFFFFFFFu);
    EXPECT_EQ(Crc32Mpeg2::Table()[1], 0x04C11DB7u);
    EXPECT_EQ(Crc32Mpeg2::Table()[255], 0xB1F740B4u);
}

TEST(Crc32Mpeg2Test, EveryRoutineMatchesTheBitwiseDefinition) {
    std::mt19937 rng(1234);
    std::vector<std::uint8_t> data(20000);
    for (auto& b : data)
        b = static_cast<std::uint8_t>(rng());
    std::uniform_int_distribution<std::size_t> len(0, 4200), off(0, 31);
    for (int round = 0; round < 300; ++round) {
        std::span<const std::uint8_t> piece(data.data() + off(rng),
                                            round < 80 ? std::size_t(round) : len(rng));
        std::uint32_t start = round % 3 == 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(rng());
        std::uint32_t expected = BitwiseReference(start, piece);
        ASSERT_EQ(Crc32Mpeg2::UpdateSliced(start, piece), expected) << piece.size();
        ASSERT_EQ(Crc32Mpeg2::UpdateFolded(start, piece), expected) << piece.size();
        ASSERT_EQ(Crc32Mpeg2::Update(start, piece), expected) << piece.size();
    }
    // Continuing over split points equals one pass.
    std::span<const std::uint8_t> all(data);
    std::uint32_t whole = Crc32Mpeg2::Compute(all);
    for (std::size_t cut : {1u, 15u, 64u, 1000u, 19999u})
        EXPECT_EQ(Crc32Mpeg2::Update(Crc32Mpeg2::Compute(all.first(cut)), all.subspan(cut)), whole);
}

TEST(Crc32Mpeg2Test, StringsHashTheirCodeUnits) {
    // ASCII and Latin-1 units are one byte each: the CRC of the Latin-1 bytes.
    EXPECT_EQ(Utility::GetCRC32(std::u16string_view(u"lua64/main.lua")),
              Utility::GetCRC32(coretest::Bytes("lua64/main.lua")));
    EXPECT_EQ(Utility::GetCRC32(std::string_view("caf\xC3\xA9")),
              Utility::GetCRC32(coretest::Bytes("caf\xE9")));
    // A unit above 0xFF counts as its two bytes, high then low.
    EXPECT_EQ(Utility::GetCRC32(std::string_view("\xE4\xB8\xAD")),
              Utility::GetCRC32(coretest::Bytes("\x4E\x2D")));
    EXPECT_EQ(Utility::GetCRC32(std::u16string_view(u"\u4E2D")),
              Utility::GetCRC32(coretest::Bytes("\x4E\x2D")));
    // Outside the basic plane: the two surrogate units.
    EXPECT_EQ(Utility::GetCRC32(std::string_view("\xF0\x9F\x98\x80")),
              Utility::GetCRC32(std::u16string_view(u"\U0001F600")));
    // Bytes that are not UTF-8 stand for themselves.
    EXPECT_EQ(Utility::GetCRC32(std::string_view("a\xFF\xC3")),
              Utility::GetCRC32(coretest::Bytes("a\xFF\xC3")));
}

TEST(PathHashTest, NormalisedPathsShareOneId) {
    const std::uint64_t id = Utility::RelativePathToHash("lua64/main.lua");
    EXPECT_EQ(id, Utility::GetCRC32(std::string_view("lua64/main.lua")));
    for (const char* variant :
         {"\\Lua64\\Main.lua ", "/lua64/main.lua/", "  LUA64/MAIN.LUA", "lua64\\main.lua"})
        EXPECT_EQ(Utility::RelativePathToHash(variant), id) << variant;
    EXPECT_NE(Utility::RelativePathToHash("lua64/main.lu"), id);
    EXPECT_EQ(Utility::RelativePathToHash(" / "), 0xFFFFFFFFu);

    EXPECT_EQ(Utility::FullPathToHash("/data/PersistentData/lua64/main.lua", "/data/PersistentData/"), id);
    // Only the leading root goes: a deeper folder of the same text stays in the relative path.
    EXPECT_EQ(Utility::FullPathToHash("/r/lua64/r/x.lua", "/r"),
              Utility::RelativePathToHash("lua64/r/x.lua"));
}

TEST(PathHashTest, LatinOneLettersAreLowerCasedAsCodeUnits) {
    // The hash sees code units, one byte each up to 0xFF: the path's units, lower-cased, are what
    // it sums. UTF-8 "É" is C3 89 but one unit 0xC9; its lower case is the unit 0xE9.
    using namespace std::string_literals;
    struct Case {
        const char* path;
        std::string units; // the bytes the hash sums
    } cases[] = {
        {"Lua64/\xC3\x89"
         "cran.lua",
         "lua64/\xE9"
         "cran.lua"},                                 // É
        {"\xC3\x80\xC3\x9E", "\xE0\xFE"},             // À, Þ: the ends of the range
        {"\xC3\x97\xC3\x9F\xC3\xBF", "\xD7\xDF\xFF"}, // ×, ß, ÿ stay
        {"\xC3\xA9", "\xE9"},                         // é is lower case already
        {"A\xC9", "a\xE9"},                           // a lone byte stands for its unit
        {"\xC5\xB8\xC4\x80", "\x01\x78\x01\x00"s},    // Ÿ, Ā: beyond Latin-1, kept
        {"\xE4\xB8\xAD/X", "\x4E\x2D/x"},             // 中: its two bytes, untouched
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utility::RelativePathToHash(c.path), Utility::GetCRC32(coretest::Bytes(c.units))) << c.path;
    }
    EXPECT_EQ(Utility::RelativePathToHash("\\LUA64\\\xC3\x89"
                                          "CRAN.LUA "),
              Utility::RelativePathToHash("lua64/\xC3\xA9"
                                          "cran.lua"));
    // The id older package builds gave (ASCII letters lower-cased only): the same for ASCII paths.
    EXPECT_EQ(Utility::RelativePathToHashAsciiLowered("\\Lua64\\Main.lua "),
              Utility::RelativePathToHash("lua64/main.lua"));
    EXPECT_EQ(Utility::RelativePathToHashAsciiLowered("Lua64/\xC3\x89"
                                                      "cran.lua"),
              Utility::GetCRC32(std::string_view("lua64/\xC3\x89"
                                                 "cran.lua")));
}
