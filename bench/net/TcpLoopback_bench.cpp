// Packets per second from a server on 127.0.0.1 to the main thread: through a TcpConnection
// (receive on a worker, reassemble, decode, hand over through the ring, drain), and, for scale,
// a plain blocking recv loop over the same byte stream that does nothing with the bytes.
#include "TcpPeer.h"
#include "net/TcpConnection.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

constexpr int PacketsPerRound = 20000;

peers::Bytes Stream(std::size_t bodySize) {
    peers::Bytes stream;
    const peers::Bytes packet = peers::MakePacket(100, peers::Bytes(bodySize, 0x33));
    for (int i = 0; i < PacketsPerRound; ++i) {
        stream.insert(stream.end(), packet.begin(), packet.end());
    }
    return stream;
}

void BM_TcpConnectionDrain(benchmark::State& state) {
    const peers::Bytes stream = Stream(static_cast<std::size_t>(state.range(0)));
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
    connection->RecycleMessage(connection->PopMessage()); // the connect event
    for (auto _ : state) {
        std::thread sender([&] { peer.Send(stream); });
        int got = 0;
        while (got < PacketsPerRound) {
            while (connection->HasMessage()) {
                auto msg = connection->PopMessage();
                benchmark::DoNotOptimize(msg->dataBuff.Length);
                connection->RecycleMessage(std::move(msg));
                ++got;
            }
            std::this_thread::yield();
        }
        sender.join();
    }
    state.SetItemsProcessed(state.iterations() * PacketsPerRound);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
    connection->Close();
}
BENCHMARK(BM_TcpConnectionDrain)->Arg(16)->Arg(256)->Arg(4096)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PlainRecvLoop(benchmark::State& state) {
    const peers::Bytes stream = Stream(static_cast<std::size_t>(state.range(0)));
    peers::TcpPeer peer;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(peer.Port()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || !peer.Accept()) {
        state.SkipWithError("no connection");
        ::close(fd);
        return;
    }
    std::vector<std::uint8_t> buffer(1 << 20);
    for (auto _ : state) {
        std::thread sender([&] { peer.Send(stream); });
        std::size_t got = 0;
        while (got < stream.size()) {
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        sender.join();
    }
    state.SetItemsProcessed(state.iterations() * PacketsPerRound);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
    ::close(fd);
}
BENCHMARK(BM_PlainRecvLoop)->Arg(16)->Arg(256)->Arg(4096)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
