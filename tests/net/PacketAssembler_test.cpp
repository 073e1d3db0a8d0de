#include "net/PacketAssembler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace Zor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A packet whose length field says `len`; the bytes after the field are a counting pattern.
Bytes Packet(std::uint32_t len, std::uint8_t seed) {
    Bytes p(std::max<std::uint32_t>(len, 4));
    p[0] = static_cast<std::uint8_t>(len >> 24);
    p[1] = static_cast<std::uint8_t>(len >> 16);
    p[2] = static_cast<std::uint8_t>(len >> 8);
    p[3] = static_cast<std::uint8_t>(len);
    for (std::size_t i = 4; i < p.size(); ++i) {
        p[i] = static_cast<std::uint8_t>(seed + i);
    }
    return p;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& b : parts) {
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

Bytes Slice(const Bytes& b, std::size_t from, std::size_t to) {
    return Bytes(b.begin() + from, b.begin() + to);
}

std::vector<Bytes> Chunks(const Bytes& b, std::size_t size) {
    std::vector<Bytes> out;
    for (std::size_t at = 0; at < b.size(); at += size) {
        out.push_back(Slice(b, at, std::min(b.size(), at + size)));
    }
    return out;
}

struct Delivery {
    std::size_t afterChunk;
    Bytes packet;
    bool operator==(const Delivery&) const = default;
};

struct ReassemblyCase {
    const char* name;
    std::vector<Bytes> chunks;
    std::vector<Delivery> expected;
    PacketAssembler::Status lastStatus;
    std::uint32_t refusedLength;
    int leftBytes;
};
void PrintTo(const ReassemblyCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const Delivery& d, std::ostream* os) {
    *os << "{chunk " << d.afterChunk << ", " << d.packet.size() << " bytes}";
}

const Bytes A = Packet(20, 1);
const Bytes B = Packet(15, 2);
const Bytes C = Packet(300, 3);
const Bytes Max = Packet(PacketAssembler::BufferSize, 4);

std::vector<ReassemblyCase> Cases() {
    using S = PacketAssembler::Status;
    return {
        {"twoPacketsInOneRead", {Cat({A, B})}, {{0, A}, {0, B}}, S::NeedMore, 0, 0},
        {"onePacketInThreeReads",
         {Slice(C, 0, 2), Slice(C, 2, 100), Slice(C, 100, 300)},
         {{2, C}},
         S::NeedMore,
         0,
         0},
        {"loneThreeByteHeader", {Slice(A, 0, 3)}, {}, S::NeedMore, 0, 3},
        {"threeHeaderBytesThenTheRest", {Slice(A, 0, 3), Slice(A, 3, 20)}, {{1, A}}, S::NeedMore, 0, 0},
        {"wholeThenPartial",
         {Cat({A, Slice(C, 0, 50)}), Slice(C, 50, 300)},
         {{0, A}, {1, C}},
         S::NeedMore,
         0,
         0},
        {"tailOfOneWithHeadOfNext",
         {Slice(A, 0, 10), Cat({Slice(A, 10, 20), Slice(B, 0, 7)})},
         {{1, A}},
         S::NeedMore,
         0,
         7},
        {"emptyBody", {B}, {{0, B}}, S::NeedMore, 0, 0},
        {"exactlyOneMiB", Chunks(Max, 65536), {{15, Max}}, S::NeedMore, 0, 0},
        {"lengthZero", {Cat({A, Packet(0, 5)})}, {{0, A}}, S::BadLength, 0, 4},
        {"lengthFourteen", {Packet(14, 5)}, {}, S::BadLength, 14, 14},
        {"lengthPastTheBuffer",
         {Slice(Packet(PacketAssembler::BufferSize + 1, 6), 0, 8)},
         {},
         S::BadLength,
         PacketAssembler::BufferSize + 1,
         8},
    };
}

class ReassemblyTest : public ::testing::TestWithParam<ReassemblyCase> {};

TEST_P(ReassemblyTest, DeliversCompletePacketsInOrder) {
    const ReassemblyCase& c = GetParam();
    PacketAssembler assembler;
    std::vector<Delivery> got;
    PacketAssembler::Result result{PacketAssembler::Status::NeedMore, 0};
    for (std::size_t i = 0; i < c.chunks.size(); ++i) {
        auto space = assembler.FreeSpace();
        ASSERT_LE(c.chunks[i].size(), space.size());
        std::memcpy(space.data(), c.chunks[i].data(), c.chunks[i].size());
        assembler.Commit(static_cast<int>(c.chunks[i].size()));
        result = assembler.Process([&](std::span<const std::uint8_t> p) {
            got.push_back({i, Bytes(p.begin(), p.end())});
            return true;
        });
        if (result.status == PacketAssembler::Status::BadLength) {
            break;
        }
    }
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(result.status, c.lastStatus);
    EXPECT_EQ(result.length, c.refusedLength);
    EXPECT_EQ(assembler.LeftBytes(), c.leftBytes);
}

INSTANTIATE_TEST_SUITE_P(Chunks, ReassemblyTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReassemblyTest, RefusingSinkPausesAndTheNextProcessResumesInOrder) {
    PacketAssembler assembler;
    const Bytes stream = Cat({A, B, C, Slice(A, 0, 5)});
    std::memcpy(assembler.FreeSpace().data(), stream.data(), stream.size());
    assembler.Commit(static_cast<int>(stream.size()));

    std::vector<Bytes> got;
    int room = 1;
    auto sink = [&](std::span<const std::uint8_t> p) {
        if (room == 0) {
            return false;
        }
        --room;
        got.emplace_back(p.begin(), p.end());
        return true;
    };
    EXPECT_EQ(assembler.Process(sink).status, PacketAssembler::Status::Paused);
    EXPECT_EQ(got, std::vector<Bytes>{A});
    EXPECT_EQ(assembler.LeftBytes(), static_cast<int>(stream.size() - A.size()));

    room = 10;
    EXPECT_EQ(assembler.Process(sink).status, PacketAssembler::Status::NeedMore);
    EXPECT_EQ(got, (std::vector<Bytes>{A, B, C}));
    EXPECT_EQ(assembler.LeftBytes(), 5);
}

} // namespace
} // namespace Zor
