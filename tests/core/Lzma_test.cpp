#include "core/io/MemoryStream.h"
#include "support/CoreTest.h"

#include <lzma.h>

#include <cstdlib>
#include <random>

using namespace Zor;

namespace {

std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& data) {
    MemoryStream in(data), out;
    Utility::Lzma(in, out);
    return out.Take();
}

std::vector<std::uint8_t> Decode(const std::vector<std::uint8_t>& data) {
    MemoryStream in(data), out;
    Utility::DeLzma(in, out);
    return out.Take();
}

std::vector<std::uint8_t> Sample(std::size_t n) {
    std::mt19937 rng(7);
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<std::uint8_t>(i % 97 < 60 ? 'a' + i % 7 : rng());
    return v;
}

struct LzmaTest : coretest::CoreTest {};

} // namespace

TEST(LzmaAlone, RoundTripAndHeaderCarriesTheRealSize) {
    for (std::size_t n : {0u, 1u, 1000u, 300000u}) {
        auto data = Sample(n);
        auto packed = Encode(data);
        ASSERT_GE(packed.size(), 13u);
        EXPECT_EQ(packed[0], 0x5D) << "lc=3 lp=0 pb=2";
        std::uint32_t dict = packed[1] | packed[2] << 8 | packed[3] << 16 | std::uint32_t(packed[4]) << 24;
        EXPECT_EQ(dict, 1u << 23);
        std::uint64_t size = 0;
        for (int i = 0; i < 8; ++i)
            size |= std::uint64_t(packed[5 + i]) << (8 * i);
        EXPECT_EQ(size, n);
        EXPECT_EQ(Decode(packed), data) << n;
    }
}

TEST(LzmaAlone, ReadsStreamsOfUnknownSizeWithAnEndMarker) {
    auto data = Sample(5000);
    lzma_stream s = LZMA_STREAM_INIT;
    lzma_options_lzma opt;
    lzma_lzma_preset(&opt, 6);
    ASSERT_EQ(lzma_alone_encoder(&s, &opt), LZMA_OK);
    std::vector<std::uint8_t> packed(10000);
    s.next_in = data.data();
    s.avail_in = data.size();
    s.next_out = packed.data();
    s.avail_out = packed.size();
    ASSERT_EQ(lzma_code(&s, LZMA_FINISH), LZMA_STREAM_END);
    packed.resize(packed.size() - s.avail_out);
    lzma_end(&s);
    EXPECT_EQ(packed[5], 0xFF); // "unknown size"
    EXPECT_EQ(Decode(packed), data);
}

TEST(LzmaAlone, DamagedInputIsAnError) {
    auto packed = Encode(Sample(20000));
    auto truncatedHeader = std::vector<std::uint8_t>(packed.begin(), packed.begin() + 12);
    auto truncatedStream = std::vector<std::uint8_t>(packed.begin(), packed.begin() + packed.size() / 2);
    auto badProps = packed;
    badProps[0] = 0xFF;
    auto hugeDict = packed;
    hugeDict[4] = 0xFF;
    auto sizeTooLarge = packed;
    sizeTooLarge[5] ^= 0x01; // one more byte announced than the stream holds
    auto flipped = packed;
    for (std::size_t i = 20; i < flipped.size(); i += 50)
        flipped[i] ^= 0x5A;
    for (const auto* bad :
         {&truncatedHeader, &truncatedStream, &badProps, &hugeDict, &sizeTooLarge, &flipped})
        EXPECT_THROW(Decode(*bad), std::runtime_error);
}

TEST_F(LzmaTest, FileVariantsClearTheTargetAndReportProgress) {
    auto data = Sample(200000);
    coretest::WriteText(Path("out/a.7z"), "old");
    coretest::WriteText(Path("out/a.7z.meta"), "stale");
    std::int64_t lastIn = 0, lastOut = 0;
    Utility::LzmaDataToFile(data, Path("out/a.7z"), [&](std::int64_t in, std::int64_t out) {
        lastIn = in;
        lastOut = out;
    });
    EXPECT_EQ(lastIn, 200000);
    EXPECT_GT(lastOut, 0);
    EXPECT_FALSE(std::filesystem::exists(Path("out/a.7z.meta")));
    Utility::DeLzmaFileToFile(Path("out/a.7z"), Path("back/a.bin"));
    EXPECT_EQ(Utility::FileReadAllBytes(Path("back/a.bin")), data);
    Utility::LzmaFileToFile(Path("back/a.bin"), Path("again.7z"));
    Utility::DeLzmaDataToFile(Utility::FileReadAllBytes(Path("again.7z")), Path("again.bin"));
    EXPECT_EQ(Utility::FileReadAllBytes(Path("again.bin")), data);
}

TEST_F(LzmaTest, StandardLzmaReadersReadOurStreams) {
    if (std::system("command -v xz > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xz is not installed";
    auto data = Sample(100000);
    Utility::LzmaDataToFile(data, Path("ours.lzma"));
    ASSERT_EQ(std::system(
                  ("xz --format=lzma --decompress --stdout " + Path("ours.lzma") + " > " + Path("theirs.bin"))
                      .c_str()),
              0);
    EXPECT_EQ(Utility::FileReadAllBytes(Path("theirs.bin")), data);
}
