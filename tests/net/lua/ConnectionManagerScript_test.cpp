// ConnectionManager from scripts, on a state made as the host makes it (the registration tree, the
// callback factory, start): its members without a server, a game script talking to a loopback
// TCP peer with frames stepped by the test, and the release of the script functions when the
// component is destroyed.
#include "TcpPeer.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "net/ConnectionManager.h"
#include "net/Xxtea.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "support/EngineLayers.h"
#include "support/LuaCases.h"
#include "support/LuaHarness.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace Zor {
namespace {

using peers::Bytes;

constexpr const char* kKey = "0123456789abcdef";

luacases::LuaFolderReader g_lua({ZOR_NET_SCRIPT_LUA_DIR, ZOR_BINDINGS_LUA_DIR});

// The body as the game's server enciphers it.
Bytes Encipher(const std::string& plain) {
    ByteBuffer bb;
    bb.WriteBytes({reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()});
    const int len = XXTEA_En(bb, {reinterpret_cast<const std::uint8_t*>(kKey), 16}, 0);
    return Bytes(bb.GetBuffer().begin(), bb.GetBuffer().begin() + len);
}

std::string Base64(const Bytes& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

void SetGlobal(lua_State* L, const char* name, const std::string& bytes) {
    lua_pushlstring(L, bytes.data(), bytes.size());
    lua_setglobal(L, name);
}

class ConnectionManagerScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        enginetest::RegisterEngineLayers();
        engine = std::make_unique<engine::Engine>();
        state = std::make_unique<script::LuaState>(g_lua.Hook());
        LuaBinder::Bind(*state);
        DelegateFactory::Init();
        state->Start();
        go = engine::GameObject::Create("Network");
        manager = go->AddComponent<ConnectionManager>(service);
        lua_State* L = state->L();
        script::PushEngineObject(L, manager);
        lua_setglobal(L, "connectionManager");
        luacases::RegisterLogged(L, &log);
        SetGlobal(L, "KEY", kKey);
        const std::string plain = "hello world!"; // 12 bytes, 4 of padding
        const Bytes cipher = Encipher(plain);
        SetGlobal(L, "SAMPLE_PLAIN", plain);
        SetGlobal(L, "SAMPLE_CIPHER", std::string(cipher.begin(), cipher.end()));
        SetGlobal(L, "SAMPLE_BASE64", Base64(cipher));
    }
    void TearDown() override {
        engine.reset(); // destroys the component first, while the state is there
        state->Dispose();
    }

    script::LuaValue Eval(const std::string& chunk) { return state->DoStringResult(chunk, "=test"); }

    // Steps frames until `done` holds; false when it did not within the time-out.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            engine->Step(1.0f / 30);
            if (done()) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    int Count(const std::string& table) { return static_cast<int>(Eval("return #" + table).AsNumber()); }

    engine::LogCapture log;
    NetService service;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<script::LuaState> state;
    engine::GameObject* go = nullptr;
    ConnectionManager* manager = nullptr;
};

TEST_F(ConnectionManagerScriptTest, MembersFromScripts) {
    luacases::RunLuaCases(*state, "connection_manager");
}

TEST_F(ConnectionManagerScriptTest, AGameScriptTalksToTheServerThroughTheCallbacks) {
    peers::TcpPeer peer;
    // The game finds the component on its object, as it finds any host component.
    state->DoString("local manager = Engine.GameObject.Find('Network'):GetComponent('ConnectionManager') "
                    "net = require('net_game') net.Start(manager, 1, " +
                        std::to_string(peer.Port()) + ", KEY)",
                    "=test");
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(Until([&] { return Count("net.events") >= 1; }));
    EXPECT_EQ(Eval("return net.events[1]").AsString(), "connect 1");

    // The hello the script sent on connect: its header values and "hello" enciphered with the key.
    const auto hello = peer.WaitPackets(1);
    ASSERT_EQ(hello.size(), 1u);
    EXPECT_EQ(hello[0].len, 23u);
    EXPECT_EQ(hello[0].flag, 4);
    EXPECT_EQ(hello[0].cmd, 300);
    EXPECT_EQ(hello[0].uin, 1001u);
    EXPECT_EQ(hello[0].roleId, 7u);
    EXPECT_EQ(hello[0].body, FromHex("f77473ad4d131ca5"));

    // The answer: an enciphered welcome; then, once its record is back in the connection's cache,
    // a short plain packet decoded into that same record, of which only its own Length bytes may
    // reach the script.
    ASSERT_TRUE(peer.Send(peers::MakePacket(301, Encipher("welcome, newcomer"), 4)));
    ASSERT_TRUE(Until([&] { return Count("net.messages") >= 1; }));
    ASSERT_TRUE(peer.Send(peers::MakePacket(302, {'o', 'k'})));
    ASSERT_TRUE(Until([&] { return Count("net.messages") >= 2; }));
    EXPECT_EQ(Eval("return net.events[2]").AsString(), "message 1 301");
    EXPECT_EQ(Eval("return net.messages[1].size").AsNumber(), 24);
    EXPECT_EQ(Eval("return net.messages[1].text").AsString(), "welcome, newcomer");
    EXPECT_EQ(Eval("return net.messages[2].size").AsNumber(), 2);
    EXPECT_EQ(Eval("return net.messages[2].text").AsString(), "ok");

    // The server ends the game: one disconnect callback.
    peer.CloseOrderly();
    ASSERT_TRUE(Until([&] { return Count("net.events") >= 4; }));
    EXPECT_EQ(Eval("return net.events[4]").AsString(), "disconnect 1");
    EXPECT_EQ(Count("net.events"), 4);
}

TEST_F(ConnectionManagerScriptTest, DestroyingTheComponentReleasesTheScriptFunctions) {
    state->DoString("connectionManager.onConnectCallback = function() end "
                    "connectionManager.onDisconnectCallback = Zor.OnDisconnectCallback(function() end, {}) "
                    "connectionManager.onMessageCallback = function() end",
                    "=test");
    // Copies keep the bridges alive past the component.
    const std::vector<script::CallbackPtr> callbacks{manager->onConnectCallback.Erased(),
                                                     manager->onDisconnectCallback.Erased(),
                                                     manager->onMessageCallback.Erased()};
    for (const auto& cb : callbacks) {
        ASSERT_TRUE(cb && cb->BridgeAt(0));
        EXPECT_FALSE(script::IsNone(cb->BridgeAt(0)->func));
    }
    engine::Object::DestroyImmediate(go);
    for (const auto& cb : callbacks) {
        EXPECT_TRUE(script::IsNone(cb->BridgeAt(0)->func));
    }
    EXPECT_FALSE(script::IsNone(callbacks[1]->BridgeAt(0)->self)) << "the bridge's table is left alone";
    try {
        Eval("return connectionManager.onConnectCallback");
        ADD_FAILURE() << "reading a variable of a destroyed component must fail";
    } catch (const script::LuaScriptException& e) {
        EXPECT_NE(std::string(e.what()).find("attempt to index onConnectCallback on a nil value"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace Zor
