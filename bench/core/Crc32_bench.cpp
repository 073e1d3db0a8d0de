// CRC-32/MPEG-2 throughput against zlib's (reflected) crc32 over the same buffers. The two compute
// different checksums; the comparison is of speed only.
#include "core/util/Crc32Mpeg2.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace {

const std::vector<std::uint8_t>& Buffer() {
    static const std::vector<std::uint8_t> buffer = [] {
        std::vector<std::uint8_t> b(1 << 20);
        std::mt19937 rng(99);
        for (auto& x : b)
            x = static_cast<std::uint8_t>(rng());
        return b;
    }();
    return buffer;
}

void BM_Crc32Mpeg2(benchmark::State& state) {
    std::span<const std::uint8_t> data(Buffer().data(), static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Zor::Crc32Mpeg2::Compute(data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_Crc32Mpeg2Sliced(benchmark::State& state) {
    std::span<const std::uint8_t> data(Buffer().data(), static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Zor::Crc32Mpeg2::UpdateSliced(0xFFFFFFFFu, data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_ZlibCrc32(benchmark::State& state) {
    const auto* data = Buffer().data();
    auto len = static_cast<uInt>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(0L, data, len));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

} // namespace

BENCHMARK(BM_Crc32Mpeg2)->Arg(64)->Arg(4096)->Arg(65536)->Arg(1 << 20);
BENCHMARK(BM_Crc32Mpeg2Sliced)->Arg(64)->Arg(4096)->Arg(65536)->Arg(1 << 20);
BENCHMARK(BM_ZlibCrc32)->Arg(64)->Arg(4096)->Arg(65536)->Arg(1 << 20);
