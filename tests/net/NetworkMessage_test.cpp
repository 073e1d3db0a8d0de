#include "net/NetworkMessage.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zor {
namespace {

using Bytes = std::vector<std::uint8_t>;

NetworkMessage Message(std::uint16_t cmd, Bytes body, std::uint8_t flag, std::uint32_t uin,
                       std::uint32_t roleId) {
    NetworkMessage m;
    m.len = static_cast<std::uint32_t>(15 + body.size());
    m.flag = flag;
    m.cmd = cmd;
    m.uin = uin;
    m.roleId = roleId;
    m.dataBuff = LuaByteBuffer(std::move(body));
    return m;
}

TEST(NetworkMessageTest, EncodesTheHeaderBigEndianThenTheBody) {
    const NetworkMessage m = Message(0x0102, {0xAA, 0xBB}, 0x04, 0x0A0B0C0D, 0xF1F2F3F4);
    Bytes out(20, 0xEE);
    int offset = 1;
    ASSERT_TRUE(m.Encode(out, offset));
    EXPECT_EQ(offset, 18);
    EXPECT_EQ(out, (Bytes{0xEE, 0,    0,    0,    17,   0x04, 0x01, 0x02, 0x0A, 0x0B,
                          0x0C, 0x0D, 0xF1, 0xF2, 0xF3, 0xF4, 0xAA, 0xBB, 0xEE, 0xEE}));
}

TEST(NetworkMessageTest, EmptyBodyIsExactlyTheHeader) {
    const NetworkMessage m = Message(9, {}, 0, 0, 0);
    Bytes out(15);
    int offset = 0;
    ASSERT_TRUE(m.Encode(out, offset));
    EXPECT_EQ(offset, 15);
    EXPECT_EQ(out[3], 15);
}

TEST(NetworkMessageTest, RoundTripsBoundaryValues) {
    for (const NetworkMessage& m :
         {Message(0, {}, 0, 0, 0), Message(0xFFFF, Bytes(300, 7), 0xFF, 0xFFFFFFFF, 0xFFFFFFFF),
          Message(3, {1}, 0x80, 0x80000000, 1)}) {
        Bytes out(15 + m.dataBuff.Length);
        int offset = 0;
        ASSERT_TRUE(m.Encode(out, offset));
        NetworkMessage back;
        offset = 0;
        ASSERT_TRUE(back.Decode(out, offset));
        EXPECT_EQ(offset, static_cast<int>(out.size()));
        EXPECT_EQ(std::tie(back.len, back.flag, back.cmd, back.uin, back.roleId),
                  std::tie(m.len, m.flag, m.cmd, m.uin, m.roleId));
        EXPECT_EQ(back.dataBuff.Length, m.dataBuff.Length);
        EXPECT_TRUE(
            std::equal(m.dataBuff.buffer.begin(), m.dataBuff.buffer.end(), back.dataBuff.buffer.begin()));
    }
}

TEST(NetworkMessageTest, DecodingIntoAReusedRecordKeepsALargeEnoughArray) {
    NetworkMessage record;
    Bytes big(15 + 100), small(15 + 10);
    int offset = 0;
    Message(1, Bytes(100, 1), 0, 0, 0).Encode(big, offset);
    offset = 0;
    Message(2, Bytes(10, 2), 0, 0, 0).Encode(small, offset);

    offset = 0;
    ASSERT_TRUE(record.Decode(big, offset));
    const std::uint8_t* array = record.dataBuff.buffer.data();
    offset = 0;
    ASSERT_TRUE(record.Decode(small, offset));
    EXPECT_EQ(record.dataBuff.buffer.data(), array);
    EXPECT_EQ(record.dataBuff.Length, 10);
}

TEST(NetworkMessageTest, RefusesWhatDoesNotFit) {
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    // Encoding: the header and body must fit from the offset on.
    const NetworkMessage m = Message(1, Bytes(10, 1), 0, 0, 0);
    Bytes out(24, 0xEE);
    int offset = 0;
    EXPECT_FALSE(m.Encode(out, offset));
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(out, Bytes(24, 0xEE));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "NetworkMessage:Encode Failed!!"));
    engine::Log::SetEcho(true);

    // Decoding: a length below the header, past the bytes, or a short header.
    for (Bytes bytes : {Bytes{0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                        Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                        Bytes{0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Bytes{0, 0, 0, 15}}) {
        NetworkMessage record = Message(7, {1, 2}, 0, 0, 0);
        int at = 0;
        EXPECT_FALSE(record.Decode(bytes, at));
        EXPECT_EQ(at, 0);
        EXPECT_EQ(record.cmd, 7);
    }
}

} // namespace
} // namespace Zor
