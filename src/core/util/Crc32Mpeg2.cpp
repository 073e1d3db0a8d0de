#include "core/util/Crc32Mpeg2.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Zor {

namespace {

constexpr int kSlices = 16;

struct Tables {
    // t[k][i]: the register after byte i followed by k zero bytes.
    std::uint32_t t[kSlices][256];
    Tables() {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i << 24;
            for (int r = 0; r < 8; ++r)
                c = (c & 0x80000000u) ? (c << 1) ^ Crc32Mpeg2::Polynomial : c << 1;
            t[0][i] = c;
        }
        for (int k = 1; k < kSlices; ++k)
            for (int i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
    }
};

const Tables& T() {
    static const Tables tables;
    return tables;
}

std::uint32_t LoadBE32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint32_t Bytewise(const std::uint32_t* t0, std::uint32_t crc, const std::uint8_t* p, std::size_t n) {
    while (n--)
        crc = t0[(crc >> 24) ^ *p++] ^ (crc << 8);
    return crc;
}

#if defined(__x86_64__)

// x^n mod P, the constants of the folding steps.
std::uint64_t XPowMod(unsigned n) {
    std::uint32_t r = 1;
    while (n--)
        r = (r & 0x80000000u) ? (r << 1) ^ Crc32Mpeg2::Polynomial : r << 1;
    return r;
}

struct FoldConstants {
    __m128i by4;  // fold one 128-bit lane over four lanes (512 bits)
    __m128i by1;  // fold one lane over the next
    __m128i swap; // byte order reversal
    FoldConstants() {
        by4 = _mm_set_epi64x(static_cast<long long>(XPowMod(512 + 64)), static_cast<long long>(XPowMod(512)));
        by1 = _mm_set_epi64x(static_cast<long long>(XPowMod(128 + 64)), static_cast<long long>(XPowMod(128)));
        swap = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    }
};

__attribute__((target("pclmul,ssse3,sse4.1"))) inline __m128i Fold(__m128i acc, __m128i k, __m128i next) {
    // acc * x^(bits) == hi * x^(bits + 64) + lo * x^(bits), each reduced through its constant.
    __m128i hi = _mm_clmulepi64_si128(acc, k, 0x11);
    __m128i lo = _mm_clmulepi64_si128(acc, k, 0x00);
    return _mm_xor_si128(_mm_xor_si128(hi, lo), next);
}

__attribute__((target("pclmul,ssse3,sse4.1"))) inline __m128i Load(const std::uint8_t* p, __m128i swap) {
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), swap);
}

// The message as a polynomial, most significant bit first, is folded 128 bits at a time into a
// 128-bit remainder that is congruent to it modulo P; the CRC of that remainder (with a zero
// start) is the CRC of everything folded. The running register enters by xor into the first
// four bytes.
__attribute__((target("pclmul,ssse3,sse4.1"))) std::uint32_t
FoldBlocks(std::uint32_t crc, const std::uint8_t* p, std::size_t n) {
    static const FoldConstants k;
    const std::uint32_t* t0 = T().t[0];
    if (n < 64)
        return Bytewise(t0, crc, p, n);
    __m128i x0 = _mm_xor_si128(Load(p, k.swap), _mm_set_epi32(static_cast<int>(crc), 0, 0, 0));
    __m128i x1 = Load(p + 16, k.swap);
    __m128i x2 = Load(p + 32, k.swap);
    __m128i x3 = Load(p + 48, k.swap);
    p += 64;
    n -= 64;
    while (n >= 64) {
        x0 = Fold(x0, k.by4, Load(p, k.swap));
        x1 = Fold(x1, k.by4, Load(p + 16, k.swap));
        x2 = Fold(x2, k.by4, Load(p + 32, k.swap));
        x3 = Fold(x3, k.by4, Load(p + 48, k.swap));
        p += 64;
        n -= 64;
    }
    __m128i x = Fold(Fold(Fold(x0, k.by1, x1), k.by1, x2), k.by1, x3);
    while (n >= 16) {
        x = Fold(x, k.by1, Load(p, k.swap));
        p += 16;
        n -= 16;
    }
    alignas(16) std::uint8_t rem[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(rem), _mm_shuffle_epi8(x, k.swap));
    std::uint32_t r = Bytewise(t0, 0, rem, 16);
    return Bytewise(t0, r, p, n);
}

#endif

} // namespace

const std::array<std::uint32_t, 256>& Crc32Mpeg2::Table() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> a{};
        std::memcpy(a.data(), T().t[0], sizeof(T().t[0]));
        return a;
    }();
    return table;
}

std::uint32_t Crc32Mpeg2::UpdateSliced(std::uint32_t crc, std::span<const std::uint8_t> data) {
    const Tables& tb = T();
    const std::uint8_t* p = data.data();
    std::size_t n = data.size();
    while (n >= 16) {
        std::uint32_t a = crc ^ LoadBE32(p);
        std::uint32_t b = LoadBE32(p + 4);
        std::uint32_t c = LoadBE32(p + 8);
        std::uint32_t d = LoadBE32(p + 12);
        crc = tb.t[15][a >> 24] ^ tb.t[14][(a >> 16) & 0xFF] ^ tb.t[13][(a >> 8) & 0xFF] ^
              tb.t[12][a & 0xFF] ^ tb.t[11][b >> 24] ^ tb.t[10][(b >> 16) & 0xFF] ^ tb.t[9][(b >> 8) & 0xFF] ^
              tb.t[8][b & 0xFF] ^ tb.t[7][c >> 24] ^ tb.t[6][(c >> 16) & 0xFF] ^ tb.t[5][(c >> 8) & 0xFF] ^
              tb.t[4][c & 0xFF] ^ tb.t[3][d >> 24] ^ tb.t[2][(d >> 16) & 0xFF] ^ tb.t[1][(d >> 8) & 0xFF] ^
              tb.t[0][d & 0xFF];
        p += 16;
        n -= 16;
    }
    return Bytewise(tb.t[0], crc, p, n);
}

bool Crc32Mpeg2::HasFolding() {
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1") &&
                            __builtin_cpu_supports("ssse3");
    return has;
#else
    return false;
#endif
}

std::uint32_t Crc32Mpeg2::UpdateFolded(std::uint32_t crc, std::span<const std::uint8_t> data) {
#if defined(__x86_64__)
    if (HasFolding())
        return FoldBlocks(crc, data.data(), data.size());
#endif
    return UpdateSliced(crc, data);
}

std::uint32_t Crc32Mpeg2::Update(std::uint32_t crc, std::span<const std::uint8_t> data) {
    // Below a few blocks the set-up of the folding costs more than it saves.
    if (data.size() >= 256 && HasFolding())
        return UpdateFolded(crc, data);
    return UpdateSliced(crc, data);
}

} // namespace Zor
