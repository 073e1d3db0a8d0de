#pragma once
// The game packet as a test peer writes and reads it: built here byte by byte, independently of
// the client's own codec, so that tests check one against the other.
#include <cstdint>
#include <optional>
#include <vector>

namespace peers {

using Bytes = std::vector<std::uint8_t>;

struct PeerPacket {
    std::uint32_t len = 0;
    std::uint8_t flag = 0;
    std::uint16_t cmd = 0;
    std::uint32_t uin = 0;
    std::uint32_t roleId = 0;
    Bytes body;
    bool operator==(const PeerPacket&) const = default;
};

// The 15-byte header (with len = 15 + body size unless given) and the body.
Bytes MakePacket(std::uint16_t cmd, const Bytes& body, std::uint8_t flag = 0, std::uint32_t uin = 0,
                 std::uint32_t roleId = 0);
// Only the 4-byte length field says `len`; the rest is `size - 4` filler bytes.
Bytes MakeRawLength(std::uint32_t len, std::size_t size);
// Splits a stream of whole packets; nullopt when it does not end on a packet boundary.
std::optional<std::vector<PeerPacket>> ParsePackets(const Bytes& stream);

} // namespace peers
