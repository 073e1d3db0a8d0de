#include "net/Protocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zor {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ProtocolTest, FieldsAreBigEndianAndMoveTheOffset) {
    Bytes b(7);
    int at = 0;
    EXPECT_TRUE(Protocol::EncodeUInt32(0x01020304u, b, at));
    EXPECT_TRUE(Protocol::EncodeUInt16(0xA0B0, b, at));
    EXPECT_TRUE(Protocol::EncodeByte(0xFF, b, at));
    EXPECT_EQ(at, 7);
    EXPECT_EQ(b, (Bytes{1, 2, 3, 4, 0xA0, 0xB0, 0xFF}));

    at = 0;
    EXPECT_EQ(Protocol::DecodeUInt32(b, at), 0x01020304u);
    EXPECT_EQ(Protocol::DecodeUInt16(b, at), 0xA0B0);
    EXPECT_EQ(Protocol::DecodeByte(b, at), 0xFF);
    EXPECT_EQ(at, 7);
    EXPECT_EQ(Protocol::PeekUInt32(b, 3), 0x04A0B0FFu);
}

TEST(ProtocolTest, BoundaryValuesRoundTrip) {
    for (std::uint32_t v : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        Bytes b(4);
        int at = 0;
        Protocol::EncodeUInt32(v, b, at);
        at = 0;
        EXPECT_EQ(Protocol::DecodeUInt32(b, at), v);
    }
}

TEST(ProtocolTest, EncodersRefuseWhatDoesNotFitAndWriteNothing) {
    Bytes b(5, 0xEE);
    int at = 2;
    EXPECT_FALSE(Protocol::EncodeUInt32(1, b, at));
    EXPECT_EQ(at, 2);
    EXPECT_EQ(b, Bytes(5, 0xEE));
    at = 4;
    EXPECT_FALSE(Protocol::EncodeUInt16(1, b, at));
    at = 5;
    EXPECT_FALSE(Protocol::EncodeByte(1, b, at));
    at = -1;
    EXPECT_FALSE(Protocol::EncodeByte(1, b, at));
}

} // namespace
} // namespace Zor
