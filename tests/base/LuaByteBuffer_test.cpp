#include "base/LuaByteBuffer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using Zor::ByteBufferRangeError;
using Zor::LuaByteBuffer;

namespace {

std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(count);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

struct CopyCase {
    const char* name;
    std::size_t arrayLen; // 0: a default buffer
    std::size_t sourceLen;
    int offset;
    int copyLen;
    bool keepsArray;
    std::size_t arrayLenAfter;
};

const CopyCase kCopyCases[] = {
    {"smaller into 100 keeps the array", 100, 300, 0, 10, true, 100},
    {"larger into 100 replaces it by exactly 200", 100, 300, 0, 200, false, 200},
    {"same length keeps the array", 100, 300, 50, 100, true, 100},
    {"default buffer gets exactly copyLen", 0, 300, 7, 5, false, 5},
    {"zero bytes at the end of the source", 100, 300, 300, 0, true, 100},
    {"whole source", 10, 300, 0, 300, false, 300},
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class LuaByteBufferCopy : public ::testing::TestWithParam<CopyCase> {};

} // namespace

TEST_P(LuaByteBufferCopy, CopiesAndReusesTheArrayOnlyWhenLongEnough) {
    const CopyCase& c = GetParam();
    LuaByteBuffer target =
        c.arrayLen ? LuaByteBuffer(std::vector<std::uint8_t>(c.arrayLen, 0xEE)) : LuaByteBuffer();
    const std::uint8_t* before = target.buffer.data();
    const auto source = Bytes(c.sourceLen, 1);
    int offset = c.offset;

    target.Copy(source, offset, c.copyLen);

    EXPECT_EQ(target.Length, c.copyLen);
    EXPECT_EQ(offset, c.offset + c.copyLen);
    EXPECT_EQ(target.buffer.size(), c.arrayLenAfter);
    if (c.keepsArray) {
        EXPECT_EQ(target.buffer.data(), before);
    }
    for (int i = 0; i < c.copyLen; ++i) {
        ASSERT_EQ(target.buffer[i], source[c.offset + i]) << i;
    }
    for (std::size_t i = c.copyLen; i < target.buffer.size(); ++i) {
        ASSERT_EQ(target.buffer[i], 0xEE) << "stale tail byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LuaByteBufferCopy, ::testing::ValuesIn(kCopyCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
});

TEST(LuaByteBuffer, SuccessiveCopiesWalkTheSourceIntoOneArray) {
    LuaByteBuffer target(std::vector<std::uint8_t>(16));
    const std::uint8_t* array = target.buffer.data();
    const auto source = Bytes(30, 0);
    int offset = 0;
    for (int len : {10, 4, 16}) {
        const int start = offset;
        target.Copy(source, offset, len);
        EXPECT_EQ(target.buffer.data(), array);
        EXPECT_EQ(target.Length, len);
        EXPECT_EQ(target.buffer[0], source[start]);
    }
    EXPECT_EQ(offset, 30);
}

TEST(LuaByteBuffer, ConstructorTakesTheArrayAndItsLength) {
    LuaByteBuffer b(Bytes(100, 0));
    EXPECT_EQ(b.Length, 100);
    EXPECT_EQ(b.buffer.size(), 100u);
    LuaByteBuffer empty;
    EXPECT_EQ(empty.Length, 0);
    EXPECT_TRUE(empty.buffer.empty());
}

TEST(LuaByteBuffer, CopyOutsideTheSourceThrowsAndChangesNothing) {
    struct Bad {
        int offset;
        int copyLen;
    };
    const Bad cases[] = {
        {0, -1}, {-1, 5}, {0, 101}, {90, 11}, {101, 0}, {INT_MAX, 1}, {1, INT_MAX}, {INT_MIN, INT_MAX},
    };
    const auto source = Bytes(100, 1);
    for (const Bad& bad : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << bad.offset << " copyLen " << bad.copyLen);
        LuaByteBuffer target(std::vector<std::uint8_t>(20, 0xEE));
        target.Length = 20;
        int offset = bad.offset;
        try {
            target.Copy(source, offset, bad.copyLen);
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(dynamic_cast<const ByteBufferRangeError*>(&e), nullptr);
            EXPECT_NE(std::string(e.what()).find("outside a source of 100 bytes"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(offset, bad.offset);
        EXPECT_EQ(target.Length, 20);
        EXPECT_EQ(target.buffer, std::vector<std::uint8_t>(20, 0xEE));
    }
}
