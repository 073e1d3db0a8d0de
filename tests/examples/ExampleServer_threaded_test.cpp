// The example server plays one game with the client's connection manager on 127.0.0.1: the
// bodies go enciphered both ways and are protobuf messages of demo.proto.
#include "DemoCommands.h"
#include "ExampleServer.h"
#include "demo.pb.h"
#include "engine/core/Log.h"
#include "net/ConnectionManager.h"
#include "net/Xxtea.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string kKey = "ZorExampleKey!16";

struct Received {
    std::uint16_t cmd;
    std::string body; // deciphered
};

struct ExampleServerTest : ::testing::Test {
    std::ostringstream serverLog;
    demo::ServerOptions options;
    std::unique_ptr<demo::ExampleServer> server;
    std::thread thread;
    Zor::NetService service;
    Zor::ConnectionManager manager{service};
    std::vector<Received> received;
    int connects = 0, disconnects = 0;

    void SetUp() override {
        engine::Log::SetEcho(false);
        options.rounds = 2;
        options.maxSeconds = 10;
        options.once = true;
        server = std::make_unique<demo::ExampleServer>(options, serverLog);
        thread = std::thread([this] { server->Run(); });
        using Manager = Zor::ConnectionManager;
        manager.onConnectCallback = Manager::OnConnectCallback::FromFunction([this](int) { ++connects; });
        manager.onDisconnectCallback =
            Manager::OnDisconnectCallback::FromFunction([this](int) { ++disconnects; });
        manager.onMessageCallback = Manager::OnMessageCallback::FromFunction(
            [this](int, std::uint16_t cmd, const Zor::LuaByteBuffer& body) {
                Bytes bytes(body.buffer.begin(), body.buffer.begin() + body.Length);
                int plain =
                    Zor::XXTEA_De(bytes, {reinterpret_cast<const std::uint8_t*>(kKey.data()), kKey.size()}, 0,
                                  static_cast<int>(bytes.size()));
                ASSERT_GE(plain, 0);
                received.push_back({cmd, std::string(bytes.begin(), bytes.begin() + plain)});
            });
    }
    void TearDown() override {
        server->Stop();
        thread.join();
        engine::Log::SetEcho(true);
    }
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            manager.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void Send(std::uint16_t cmd, const std::string& body) {
        manager.SendMessage(1, cmd, Zor::LuaByteBuffer(Bytes(body.begin(), body.end())));
    }
};

TEST_F(ExampleServerTest, PlaysOneGameWithEncipheredProtobufBodies) {
    manager.Connect(1, "127.0.0.1", server->port());
    ASSERT_TRUE(Until([&] { return connects == 1; }));
    manager.SetXXTEACommonKey(Zor::LuaByteBuffer(Bytes(kKey.begin(), kKey.end())));
    manager.SetPkgFlag(demo::kFlagEnciphered);

    demo::Hello hello;
    hello.set_name("tester");
    Send(demo::kHello, hello.SerializeAsString());
    ASSERT_TRUE(Until([&] { return received.size() == 1; }));
    ASSERT_EQ(received[0].cmd, demo::kWelcome);
    demo::Welcome welcome;
    ASSERT_TRUE(welcome.ParseFromString(received[0].body));
    EXPECT_EQ(welcome.greeting(), "Welcome, tester!");
    EXPECT_EQ(welcome.rounds(), 2);

    for (int round = 1; round <= 2; ++round) {
        demo::Guess guess;
        guess.set_round(round);
        guess.set_value(5);
        Send(demo::kGuess, guess.SerializeAsString());
    }
    ASSERT_TRUE(Until([&] { return received.size() == 3; }));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(received[round].cmd, demo::kVerdict);
        demo::Verdict verdict;
        ASSERT_TRUE(verdict.ParseFromString(received[round].body));
        EXPECT_EQ(verdict.round(), round);
        EXPECT_GE(verdict.secret(), 1);
        EXPECT_LE(verdict.secret(), 10);
        EXPECT_EQ(verdict.points(), std::max(0, 10 - 3 * std::abs(5 - verdict.secret())));
    }

    Send(demo::kBye, "");
    ASSERT_TRUE(Until([&] { return disconnects == 1; }));
    thread.join();
    thread = std::thread([] {});
    EXPECT_EQ(server->gamesPlayed(), 1);
    EXPECT_NE(serverLog.str().find("server: hello from tester"), std::string::npos);
}

TEST_F(ExampleServerTest, APlainBodyIsReadAsSentAndGarbageEndsTheGame) {
    manager.Connect(1, "127.0.0.1", server->port());
    ASSERT_TRUE(Until([&] { return connects == 1; }));
    demo::Hello hello;
    hello.set_name("plain");
    Send(demo::kHello, hello.SerializeAsString()); // flag 0: not enciphered on the way out
    ASSERT_TRUE(Until([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0].cmd, demo::kWelcome);

    Send(demo::kGuess, std::string("\xff\xff\xff", 3)); // does not parse
    ASSERT_TRUE(Until([&] { return disconnects == 1; }));
    thread.join(); // the server (once) ends with the game; its log is read after that
    thread = std::thread([] {});
    EXPECT_NE(serverLog.str().find("server: game ended"), std::string::npos);
}

} // namespace
