// Packets per second from a server on 127.0.0.1 to the main thread through a TcpConnection
// (receive on a worker, reassemble, hand over in batches, decode, drain); compare with
// BM_PlainRecvLoop (ScriptDispatchLoopback_bench.cpp).
#include "TcpPeer.h"
#include "net/TcpConnection.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

constexpr int PacketsPerChunk = 20000;

// Rounds of 200,000 packets (20,000 at 4 KB bodies): starting the sender thread is noise.
int ChunksPerRound(std::size_t bodySize) {
    return bodySize >= 4096 ? 1 : 10;
}

peers::Bytes Stream(std::size_t bodySize) {
    peers::Bytes stream;
    const peers::Bytes packet = peers::MakePacket(100, peers::Bytes(bodySize, 0x33));
    for (int i = 0; i < PacketsPerChunk; ++i) {
        stream.insert(stream.end(), packet.begin(), packet.end());
    }
    return stream;
}

void BM_TcpConnectionDrain(benchmark::State& state) {
    const peers::Bytes stream = Stream(static_cast<std::size_t>(state.range(0)));
    const int chunks = ChunksPerRound(static_cast<std::size_t>(state.range(0)));
    const int packetsPerRound = PacketsPerChunk * chunks;
    Zor::NetService service;
    peers::TcpPeer peer;
    auto connection = Zor::TcpConnection::Create(service, 1, "127.0.0.1", peer.Port());
    if (!peer.Accept()) {
        state.SkipWithError("no connection");
        return;
    }
    while (!connection->HasMessage()) {
        std::this_thread::yield();
    }
    connection->NextMessage(); // the connect event
    for (auto _ : state) {
        std::thread sender([&] {
            for (int c = 0; c < chunks; ++c) {
                peer.Send(stream);
            }
        });
        int got = 0;
        while (got < packetsPerRound) {
            while (const Zor::NetworkMessage* msg = connection->NextMessage()) {
                benchmark::DoNotOptimize(msg->dataBuff.Length);
                ++got;
            }
            std::this_thread::yield();
        }
        sender.join();
    }
    state.SetItemsProcessed(state.iterations() * packetsPerRound);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()) * chunks);
    connection->Close();
}
BENCHMARK(BM_TcpConnectionDrain)->Arg(16)->Arg(256)->Arg(4096)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
