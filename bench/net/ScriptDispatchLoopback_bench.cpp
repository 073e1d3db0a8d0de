// Packets per second from a server on 127.0.0.1 all the way to a game script: a TcpConnection
// (receive on a worker, reassemble, hand over in batches), then the connection manager's frame
// step calling the script's Zor.OnMessageCallback with each body. Beside it, the yardsticks:
// - BM_InMemoryScriptCallback: the same callback called from a loop over the same packets,
//   already decoded in memory (what the hand-over is measured against);
// - BM_PlainRecvLoop: a blocking recv loop over the same bytes that does nothing with them.
// The Deciphered forms carry enciphered bodies that the script deciphers (Zor.XXTEA_De) in its
// callback. A round is 200,000 packets (20,000 at 4 KB bodies), so that starting the server's
// sender thread once per round is noise.
#include "TcpPeer.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "net/ConnectionManager.h"
#include "net/Xxtea.h"
#include "script/EngineObjects.h"
#include "script/LuaState.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

constexpr int PacketsPerChunk = 20000;
constexpr const char kKey[] = "0123456789abcdef";

int ChunksPerRound(std::size_t bodySize) {
    return bodySize >= 4096 ? 1 : 10;
}

peers::Bytes Body(std::size_t size, bool enciphered) {
    peers::Bytes plain(size, 0x33);
    if (!enciphered) {
        return plain;
    }
    Zor::ByteBuffer bb;
    bb.WriteBytes(plain);
    const auto* key = reinterpret_cast<const std::uint8_t*>(kKey);
    const int padded = Zor::XXTEA_En(bb, {key, 16}, 0);
    const auto bytes = bb.GetBuffer();
    return peers::Bytes(bytes.begin(), bytes.begin() + padded);
}

// One chunk of the round's stream: PacketsPerChunk packets, back to back.
peers::Bytes Chunk(std::size_t bodySize, bool enciphered) {
    const peers::Bytes packet = peers::MakePacket(100, Body(bodySize, enciphered));
    peers::Bytes stream;
    stream.reserve(packet.size() * PacketsPerChunk);
    for (int i = 0; i < PacketsPerChunk; ++i) {
        stream.insert(stream.end(), packet.begin(), packet.end());
    }
    return stream;
}

constexpr const char* kGameScript = R"(
received = 0
bytes = 0
refused = 0
key = "0123456789abcdef"
function OnConnect(id) connected = 1 end
function OnPlain(id, cmd, body) received = received + 1 bytes = bytes + #body end
function OnCipher(id, cmd, body)
    local plain = manager:XXTEA_De(body, key)
    if plain then bytes = bytes + #plain else refused = refused + 1 end
    received = received + 1
end
manager.onConnectCallback = Zor.OnConnectCallback(OnConnect)
)";

// A script host with a connection manager whose message callback is OnPlain or OnCipher.
struct ScriptHost {
    explicit ScriptHost(bool enciphered) {
        engine::Log::SetEcho(false);
        Zor::LuaBinder::Bind(lua);
        Zor::DelegateFactory::Init();
        lua.Start();
        L = lua.L();
        engine::GameObject* go = engine::GameObject::Create("Network");
        manager = go->AddComponent<Zor::ConnectionManager>(service);
        script::PushEngineObject(L, manager);
        lua_setglobal(L, "manager");
        lua.DoString(kGameScript, "=bench");
        lua.DoString(enciphered ? "manager.onMessageCallback = Zor.OnMessageCallback(OnCipher)"
                                : "manager.onMessageCallback = Zor.OnMessageCallback(OnPlain)",
                     "=bench");
    }
    ~ScriptHost() {
        manager->CloseAllConnections();
        engine.Quit();
        lua.Dispose();
    }

    double Global(const char* name) {
        lua_getglobal(L, name);
        const double v = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return v;
    }
    // Steps the manager until the script counted `count`; false after a generous bound.
    bool StepUntil(const char* global, double count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Global(global) < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            manager->Update();
            std::this_thread::yield();
        }
        return true;
    }

    Zor::NetService service;
    engine::Engine engine;
    script::LuaState lua;
    lua_State* L = nullptr;
    Zor::ConnectionManager* manager = nullptr;
};

void Report(benchmark::State& state, std::size_t roundBytes, int roundPackets) {
    state.SetItemsProcessed(state.iterations() * roundPackets);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(roundBytes));
}

void InMemoryScriptCallback(benchmark::State& state, bool enciphered) {
    const std::size_t bodySize = static_cast<std::size_t>(state.range(0));
    const peers::Bytes chunk = Chunk(bodySize, enciphered);
    const int chunks = ChunksPerRound(bodySize);
    ScriptHost host(enciphered);
    std::vector<Zor::NetworkMessage> packets(PacketsPerChunk);
    int offset = 0;
    for (Zor::NetworkMessage& m : packets) {
        m.Decode(chunk, offset);
    }
    for (auto _ : state) {
        for (int c = 0; c < chunks; ++c) {
            for (const Zor::NetworkMessage& m : packets) {
                host.manager->onMessageCallback(1, m.cmd, m.dataBuff);
            }
        }
    }
    if (host.Global("refused") > 0) {
        state.SkipWithError("the script refused a body");
    }
    Report(state, chunk.size() * chunks, PacketsPerChunk * chunks);
}

void TcpToScriptCallback(benchmark::State& state, bool enciphered) {
    const std::size_t bodySize = static_cast<std::size_t>(state.range(0));
    const peers::Bytes chunk = Chunk(bodySize, enciphered);
    const int chunks = ChunksPerRound(bodySize);
    ScriptHost host(enciphered);
    peers::TcpPeer peer;
    host.manager->Connect(1, "127.0.0.1", peer.Port());
    if (!peer.Accept() || !host.StepUntil("connected", 1)) {
        state.SkipWithError("no connection");
        return;
    }
    double expected = 0;
    for (auto _ : state) {
        std::thread sender([&] {
            for (int c = 0; c < chunks; ++c) {
                peer.Send(chunk);
            }
        });
        expected += PacketsPerChunk * chunks;
        const bool done = host.StepUntil("received", expected);
        sender.join();
        if (!done) {
            state.SkipWithError("the script did not get every packet");
            break;
        }
    }
    if (host.Global("refused") > 0) {
        state.SkipWithError("the script refused a body");
    }
    Report(state, chunk.size() * chunks, PacketsPerChunk * chunks);
}

void BM_InMemoryScriptCallback(benchmark::State& state) {
    InMemoryScriptCallback(state, false);
}
void BM_InMemoryScriptCallbackDeciphered(benchmark::State& state) {
    InMemoryScriptCallback(state, true);
}
void BM_TcpToScriptCallback(benchmark::State& state) {
    TcpToScriptCallback(state, false);
}
void BM_TcpToScriptCallbackDeciphered(benchmark::State& state) {
    TcpToScriptCallback(state, true);
}

void BM_PlainRecvLoop(benchmark::State& state) {
    const std::size_t bodySize = static_cast<std::size_t>(state.range(0));
    const peers::Bytes chunk = Chunk(bodySize, false);
    const int chunks = ChunksPerRound(bodySize);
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
    const std::size_t roundBytes = chunk.size() * chunks;
    for (auto _ : state) {
        std::thread sender([&] {
            for (int c = 0; c < chunks; ++c) {
                peer.Send(chunk);
            }
        });
        std::size_t got = 0;
        while (got < roundBytes) {
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        sender.join();
    }
    Report(state, roundBytes, PacketsPerChunk * chunks);
    ::close(fd);
}

#define ZOR_NET_BENCH(name)                                                                                  \
    BENCHMARK(name)->Arg(16)->Arg(256)->Arg(4096)->UseRealTime()->Unit(benchmark::kMillisecond)
ZOR_NET_BENCH(BM_InMemoryScriptCallback);
ZOR_NET_BENCH(BM_InMemoryScriptCallbackDeciphered);
ZOR_NET_BENCH(BM_TcpToScriptCallback);
ZOR_NET_BENCH(BM_TcpToScriptCallbackDeciphered);
ZOR_NET_BENCH(BM_PlainRecvLoop);

} // namespace
