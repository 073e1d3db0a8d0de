#include "PeerPacket.h"

namespace peers {

namespace {

void Put(Bytes& out, std::uint32_t v, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

std::uint32_t Get(const Bytes& in, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = 0; i < width; ++i) {
        v = v << 8 | in[at + i];
    }
    return v;
}

} // namespace

Bytes MakePacket(std::uint16_t cmd, const Bytes& body, std::uint8_t flag, std::uint32_t uin,
                 std::uint32_t roleId) {
    Bytes out;
    out.reserve(15 + body.size());
    Put(out, static_cast<std::uint32_t>(15 + body.size()), 4);
    Put(out, flag, 1);
    Put(out, cmd, 2);
    Put(out, uin, 4);
    Put(out, roleId, 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes MakeRawLength(std::uint32_t len, std::size_t size) {
    Bytes out;
    Put(out, len, 4);
    out.resize(size, 0x5A);
    return out;
}

std::optional<std::vector<PeerPacket>> ParsePackets(const Bytes& stream) {
    std::vector<PeerPacket> out;
    std::size_t at = 0;
    while (at < stream.size()) {
        if (stream.size() - at < 15) {
            return std::nullopt;
        }
        PeerPacket p;
        p.len = Get(stream, at, 4);
        if (p.len < 15 || p.len > stream.size() - at) {
            return std::nullopt;
        }
        p.flag = static_cast<std::uint8_t>(Get(stream, at + 4, 1));
        p.cmd = static_cast<std::uint16_t>(Get(stream, at + 5, 2));
        p.uin = Get(stream, at + 7, 4);
        p.roleId = Get(stream, at + 11, 4);
        p.body.assign(stream.begin() + at + 15, stream.begin() + at + p.len);
        out.push_back(std::move(p));
        at += out.back().len;
    }
    return out;
}

} // namespace peers
