#include "net/Xxtea.h"

#include <array>
#include <cstring>

namespace Zor {

namespace {

constexpr std::uint32_t Delta = 0x9E3779B9u;
constexpr int Rounds = 6;
constexpr std::uint32_t DecipherStart = Delta * Rounds; // 0xB54CDA56

using Key = std::array<std::uint32_t, 4>;

std::uint32_t LoadLE(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

void StoreLE(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

Key LoadKey(std::span<const std::uint8_t> key) {
    return {LoadLE(&key[0]), LoadLE(&key[4]), LoadLE(&key[8]), LoadLE(&key[12])};
}

// The signed shift that sets this variant apart.
std::uint32_t Sar(std::uint32_t v, int bits) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(v) >> bits);
}

std::uint32_t Mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p, std::uint32_t e,
                 const Key& k) {
    return ((Sar(z, 5) ^ (y << 2)) + (Sar(y, 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// The words v[0..n-1] of a block, read and written in place.
class Words {
public:
    Words(std::uint8_t* data, std::uint32_t n) : data_(data), n_(n) {}
    std::uint32_t size() const { return n_; }
    std::uint32_t get(std::uint32_t i) const { return LoadLE(data_ + 4 * i); }
    void set(std::uint32_t i, std::uint32_t v) { StoreLE(data_ + 4 * i, v); }

private:
    std::uint8_t* data_;
    std::uint32_t n_;
};

void Encipher(Words v, const Key& k) {
    const std::uint32_t n = v.size();
    std::uint32_t z = v.get(n - 1);
    std::uint32_t y = 0;
    std::uint32_t sum = 0;
    for (int round = 0; round < Rounds; ++round) {
        sum += Delta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = 0;
        for (; p < n - 1; ++p) {
            y = v.get(p + 1);
            z = v.get(p) + Mx(sum, y, z, p, e, k);
            v.set(p, z);
        }
        y = v.get(0);
        z = v.get(n - 1) + Mx(sum, y, z, p, e, k);
        v.set(n - 1, z);
    }
}

void Decipher(Words v, const Key& k) {
    const std::uint32_t n = v.size();
    std::uint32_t y = v.get(0);
    std::uint32_t z = 0;
    for (std::uint32_t sum = DecipherStart; sum != 0; sum -= Delta) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = n - 1;
        for (; p > 0; --p) {
            z = v.get(p - 1);
            y = v.get(p) - Mx(sum, y, z, p, e, k);
            v.set(p, y);
        }
        z = v.get(n - 1);
        y = v.get(0) - Mx(sum, y, z, p, e, k);
        v.set(0, y);
    }
}

} // namespace

int XXTEA_En(ByteBuffer& bb, std::span<const std::uint8_t> key, int offset) {
    const int diff = bb.GetContentLength() - offset;
    if (key.size() < XXTEA_KeySize || offset < 0 || diff < 0) {
        return -1;
    }
    const int padded = diff / 8 * 8 + 8;
    const int pad = padded - diff;
    for (int i = 0; i < pad; ++i) {
        bb.WriteByte(0);
    }
    std::span<std::uint8_t> block = bb.GetBuffer().subspan(offset, padded);
    block[padded - 1] = static_cast<std::uint8_t>(pad);
    Encipher(Words(block.data(), padded / 4), LoadKey(key));
    return padded;
}

int XXTEA_De(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key, int offset, int src_len) {
    if (src_len <= 0 || src_len % 8 != 0 || offset < 0 || static_cast<std::size_t>(offset) > bytes.size() ||
        bytes.size() - offset < static_cast<std::size_t>(src_len) || key.size() < XXTEA_KeySize) {
        return -1;
    }
    std::uint8_t* block = bytes.data() + offset;
    Decipher(Words(block, src_len / 4), LoadKey(key));
    const int pad = block[src_len - 1];
    if (pad == 0 || pad > 8) {
        return -1;
    }
    return src_len - pad;
}

} // namespace Zor
