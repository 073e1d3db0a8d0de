// Packets per second from a server on 127.0.0.1 all the way to a game script: a TcpConnection
// (receive on a worker, reassemble, decode, hand over through the ring), then the connection
// manager's frame step calling the script's Zor.OnMessageCallback with each body. Compare with
// BM_TcpConnectionDrain (the same without the script) and BM_PlainRecvLoop.
#include "TcpPeer.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "net/ConnectionManager.h"
#include "script/EngineObjects.h"
#include "script/LuaState.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

constexpr int PacketsPerRound = 20000;

constexpr const char* kGameScript = R"(
received = 0
bytes = 0
function OnConnect(id) connected = 1 end
function OnMessage(id, cmd, body) received = received + 1 bytes = bytes + #body end
manager.onConnectCallback = Zor.OnConnectCallback(OnConnect)
manager.onMessageCallback = Zor.OnMessageCallback(OnMessage)
)";

double Global(lua_State* L, const char* name) {
    lua_getglobal(L, name);
    const double v = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return v;
}

// Steps the manager until the script has `count` messages; false after a generous bound.
bool StepUntil(Zor::ConnectionManager& manager, lua_State* L, const char* global, double count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Global(L, global) < count) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        manager.Update();
        std::this_thread::yield();
    }
    return true;
}

void BM_TcpToScriptCallback(benchmark::State& state) {
    engine::Log::SetEcho(false);
    peers::Bytes stream;
    const peers::Bytes packet =
        peers::MakePacket(100, peers::Bytes(static_cast<std::size_t>(state.range(0)), 0x33));
    for (int i = 0; i < PacketsPerRound; ++i) {
        stream.insert(stream.end(), packet.begin(), packet.end());
    }

    Zor::NetService service;
    peers::TcpPeer peer;
    engine::Engine engine;
    script::LuaState lua;
    Zor::LuaBinder::Bind(lua);
    Zor::DelegateFactory::Init();
    lua.Start();
    lua_State* L = lua.L();
    engine::GameObject* go = engine::GameObject::Create("Network");
    Zor::ConnectionManager* manager = go->AddComponent<Zor::ConnectionManager>(service);
    script::PushEngineObject(L, manager);
    lua_setglobal(L, "manager");
    lua.DoString(kGameScript, "=bench");

    manager->Connect(1, "127.0.0.1", peer.Port());
    if (!peer.Accept() || !StepUntil(*manager, L, "connected", 1)) {
        state.SkipWithError("no connection");
        return;
    }
    double expected = 0;
    for (auto _ : state) {
        std::thread sender([&] { peer.Send(stream); });
        expected += PacketsPerRound;
        const bool done = StepUntil(*manager, L, "received", expected);
        sender.join();
        if (!done) {
            state.SkipWithError("the script did not get every packet");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * PacketsPerRound);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
    manager->CloseAllConnections();
    engine.Quit();
    lua.Dispose();
}
BENCHMARK(BM_TcpToScriptCallback)->Arg(16)->Arg(256)->Arg(4096)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
