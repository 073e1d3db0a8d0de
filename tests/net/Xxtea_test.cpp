#include "net/Xxtea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zor {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kKey = [] {
    const std::string k = "0123456789abcdef";
    return Bytes(k.begin(), k.end());
}();

Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

Bytes Content(const ByteBuffer& bb, int offset, int len) {
    auto all = bb.GetBuffer();
    return Bytes(all.begin() + offset, all.begin() + offset + len);
}

struct CipherCase {
    const char* name;
    Bytes body;
    int padded;
    // The cipher text under kKey. A logical right shift instead of the signed one changes it
    // for every block that holds a word with its top bit set, which covers all of these.
    const char* cipherHex;
};
void PrintTo(const CipherCase& c, std::ostream* os) {
    *os << c.name;
}

class CipherTest : public ::testing::TestWithParam<CipherCase> {};

TEST_P(CipherTest, PadsEnciphersAndDeciphersBack) {
    const CipherCase& c = GetParam();
    ByteBuffer bb;
    const Bytes prefix = {0xAA, 0xBB, 0xCC};
    bb.WriteBytes(prefix);
    bb.WriteBytes(c.body);

    ASSERT_EQ(XXTEA_En(bb, kKey, 3), c.padded);
    EXPECT_EQ(bb.GetContentLength(), 3 + c.padded);
    EXPECT_EQ(Content(bb, 0, 3), prefix) << "bytes before the offset are not touched";
    EXPECT_EQ(Content(bb, 3, c.padded), FromHex(c.cipherHex));

    Bytes block = Content(bb, 0, 3 + c.padded);
    ASSERT_EQ(XXTEA_De(block, kKey, 3, c.padded), static_cast<int>(c.body.size()));
    const int pad = c.padded - static_cast<int>(c.body.size());
    Bytes expected = c.body;
    expected.resize(c.padded - 1, 0);
    expected.push_back(static_cast<std::uint8_t>(pad));
    EXPECT_EQ(Bytes(block.begin() + 3, block.end()), expected) << "zeros, then the pad count";
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, CipherTest,
    ::testing::Values(
        CipherCase{"empty", {}, 8, "c16a5c3ba5872e8a"},
        CipherCase{"five", {'h', 'e', 'l', 'l', 'o'}, 8, "f77473ad4d131ca5"},
        CipherCase{"eight", {'1', '2', '3', '4', '5', '6', '7', '8'}, 16, "09cdd4792447f324931be536dfa1c262"},
        CipherCase{"topBitWords", Bytes(8, 0xFF), 16, "28a1530f0048604c0e66016a59856945"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CipherTest, ThirteenBytesPadWithThree) {
    ByteBuffer bb;
    bb.WriteBytes(Bytes(13, 0x80));
    ASSERT_EQ(XXTEA_En(bb, kKey, 0), 16);
    Bytes block = Content(bb, 0, 16);
    EXPECT_EQ(XXTEA_De(block, kKey, 0, 16), 13);
    EXPECT_EQ(block[15], 3);
}

TEST(CipherTest, OnlyTheFirstSixteenKeyBytesCount) {
    Bytes longKey = kKey;
    longKey.insert(longKey.end(), {'x', 'y', 'z'});
    ByteBuffer a, b;
    a.WriteBytes(Bytes{1, 2, 3});
    b.WriteBytes(Bytes{1, 2, 3});
    XXTEA_En(a, kKey, 0);
    XXTEA_En(b, longKey, 0);
    EXPECT_EQ(Content(a, 0, 8), Content(b, 0, 8));
}

struct RejectCase {
    const char* name;
    Bytes bytes;
    int offset;
    int len;
    Bytes key;
};
void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.name;
}

class DecipherRejectTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(DecipherRejectTest, ReturnsMinusOne) {
    RejectCase c = GetParam();
    EXPECT_EQ(XXTEA_De(c.bytes, c.key, c.offset, c.len), -1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DecipherRejectTest,
                         ::testing::Values(RejectCase{"twelveBytes", Bytes(12, 1), 0, 12, kKey},
                                           RejectCase{"empty", Bytes(8, 1), 0, 0, kKey},
                                           RejectCase{"negativeLength", Bytes(8, 1), 0, -8, kKey},
                                           RejectCase{"pastTheEnd", Bytes(16, 1), 9, 8, kKey},
                                           RejectCase{"offsetPastTheEnd", Bytes(8, 1), 24, 8, kKey},
                                           RejectCase{"padNine", FromHex("ff00622eeb33061d"), 0, 8, kKey},
                                           RejectCase{"padZero", FromHex("472f01dcdfe2d931"), 0, 8, kKey},
                                           RejectCase{"shortKey", FromHex("f77473ad4d131ca5"), 0, 8,
                                                      Bytes(kKey.begin(), kKey.end() - 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CipherTest, EncipherRefusesShortKeyAndLeavesTheStream) {
    ByteBuffer bb;
    bb.WriteBytes(Bytes{1, 2, 3, 4, 5});
    EXPECT_EQ(XXTEA_En(bb, Bytes(15, 7), 0), -1);
    EXPECT_EQ(bb.GetContentLength(), 5);
    EXPECT_EQ(Content(bb, 0, 5), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(XXTEA_En(bb, kKey, 6), -1) << "offset past the content";
}

TEST(ByteBufferTest, GrowsPastTheInitialCapacityAndSeeks) {
    ByteBuffer bb;
    EXPECT_EQ(bb.GetBuffer().size(), 1024u);
    bb.WriteBytes(Bytes(1500, 9));
    EXPECT_GE(bb.GetBuffer().size(), 1500u);
    EXPECT_EQ(bb.GetContentLength(), 1500);
    bb.SeekFromBegin(0);
    bb.WriteByte(1);
    EXPECT_EQ(bb.GetContentLength(), 1);
    EXPECT_EQ(bb.GetBuffer()[0], 1);
    EXPECT_EQ(bb.GetBuffer()[1], 9) << "the array keeps bytes past the position";
}

} // namespace
} // namespace Zor
