// Cipher throughput over typical body sizes (bytes per second is the MB/s figure).
#include "net/Xxtea.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

const std::uint8_t kKey[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

void BM_XXTEA_En(benchmark::State& state) {
    const std::vector<std::uint8_t> body(static_cast<std::size_t>(state.range(0)), 0x5A);
    Zor::ByteBuffer bb;
    for (auto _ : state) {
        bb.SeekFromBegin(0);
        bb.WriteBytes(body);
        benchmark::DoNotOptimize(Zor::XXTEA_En(bb, kKey, 0));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_XXTEA_En)->Arg(64)->Arg(1024)->Arg(64 * 1024);

void BM_XXTEA_De(benchmark::State& state) {
    Zor::ByteBuffer bb;
    bb.WriteBytes(std::vector<std::uint8_t>(static_cast<std::size_t>(state.range(0)), 0x5A));
    const int padded = Zor::XXTEA_En(bb, kKey, 0);
    const auto cipher = bb.GetBuffer().subspan(0, padded);
    std::vector<std::uint8_t> work(cipher.begin(), cipher.end());
    for (auto _ : state) {
        std::copy(cipher.begin(), cipher.end(), work.begin());
        benchmark::DoNotOptimize(Zor::XXTEA_De(work, kKey, 0, padded));
    }
    state.SetBytesProcessed(state.iterations() * padded);
}
BENCHMARK(BM_XXTEA_De)->Arg(64)->Arg(1024)->Arg(64 * 1024);

} // namespace
