#include "core/util/Utility.h"
#include "support/EngineFixture.h"
#include "world/BattleReportPlayer.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Zor;

namespace {

struct Record {
    std::uint32_t command;
    std::vector<std::uint8_t> payload;
};

std::vector<std::uint8_t> Bytes(const std::vector<Record>& records) {
    std::vector<std::uint8_t> out;
    auto put32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    };
    for (const Record& r : records) {
        put32(r.command);
        put32(static_cast<std::uint32_t>(r.payload.size()));
        out.insert(out.end(), r.payload.begin(), r.payload.end());
    }
    return out;
}

std::vector<std::uint8_t> Payload(const std::string& text) {
    return {text.begin(), text.end()};
}

struct Delivery {
    int connectionId;
    std::uint16_t command;
    std::string body;
    std::size_t arraySize;
};

struct BattleReportTest : enginetest::EngineTest {
    BattleReportPlayer* player = nullptr;
    std::vector<Delivery> got;
    std::function<void(const Delivery&)> react;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterWorldComponents();
        player = engine::GameObject::Create("replay")->AddComponent<BattleReportPlayer>();
        player->onMessageCallback = BattleReportPlayer::OnMessageCallback::FromFunction(
            [this](int id, std::uint16_t cmd, const LuaByteBuffer& body) {
                got.push_back({id, cmd, std::string(body.buffer.begin(), body.buffer.begin() + body.Length),
                               body.buffer.size()});
                if (react) {
                    react(got.back());
                }
            });
    }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (folder.path() / name).string();
        Utility::FileWriteAllBytes(path, bytes);
        return path;
    }
    std::vector<std::string> Bodies() const {
        std::vector<std::string> out;
        for (const auto& d : got) {
            out.push_back(d.body);
        }
        return out;
    }
    void Frame() { engine->Step(0.016f); }
};

constexpr std::uint32_t kEnd = BattleReportPlayer::BATTLE_END_CMD;
constexpr std::uint32_t kInfo = BattleReportPlayer::BATTLE_SIMPLE_INFO_CMD;

TEST_F(BattleReportTest, OneRecordPerFrameIntoTheMessageCallbackWithConnectionMinusOne) {
    const auto path =
        Write("three.rep", Bytes({{101, Payload("one")}, {0x12345, Payload("two")}, {103, {}}}));
    ASSERT_TRUE(player->Play(path));
    ASSERT_EQ(got.size(), 1u) << "the first record is delivered inside Play";
    EXPECT_EQ(got[0].connectionId, -1);
    EXPECT_EQ(got[0].command, 101);
    EXPECT_EQ(got[0].body, "one");
    Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].command, 0x2345) << "the command reaches the callback as 16 bits";
    Frame();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2].body, "");
    EXPECT_TRUE(player->IsPlaying());
    Frame();
    EXPECT_FALSE(player->IsPlaying()) << "k records take k frames plus one";
    Frame();
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(BattleReportTest, AnEmptyFilePlaysNothingAndAMissingOneIsRefused) {
    ASSERT_TRUE(player->Play(Write("empty.rep", {})));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(player->Play((folder.path() / "nope.rep").string()));
    EXPECT_FALSE(player->SendSimpleInfoMessage((folder.path() / "nope.rep").string()));
    EXPECT_TRUE(got.empty());
}

TEST_F(BattleReportTest, TheSummaryAloneIsDeliveredWithoutAReplay) {
    const auto path =
        Write("info.rep", Bytes({{101, Payload("a")}, {kInfo, Payload("summary")}, {kInfo, Payload("x")}}));
    EXPECT_TRUE(player->SendSimpleInfoMessage(path));
    EXPECT_EQ(Bodies(), std::vector<std::string>{"summary"});
    EXPECT_EQ(got[0].command, kInfo);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->SendSimpleInfoMessage(Write("none.rep", Bytes({{101, Payload("a")}}))));
}

TEST_F(BattleReportTest, JumpingToTheEndDeliversTheRemainingBattleEndRecords) {
    const auto path = Write("five.rep", Bytes({{kEnd, Payload("e1")},
                                               {101, Payload("b")},
                                               {kEnd, Payload("e2")},
                                               {102, Payload("c")},
                                               {kEnd, Payload("e3")}}));
    player->Play(path);
    Frame();
    ASSERT_EQ(got.size(), 2u);
    player->SendBattleEndMessage();
    EXPECT_EQ(Bodies(), (std::vector<std::string>{"e1", "b", "e2", "e3"}));
    EXPECT_FALSE(player->IsPlaying());
    Frame();
    EXPECT_EQ(got.size(), 4u) << "the replay ended";
    player->SendBattleEndMessage();
    EXPECT_EQ(got.size(), 4u) << "nothing while not playing";
}

TEST_F(BattleReportTest, TheBufferGrowsForALargePayloadAndIsReused) {
    const auto path =
        Write("big.rep", Bytes({{1, std::vector<std::uint8_t>(5000, 'x')}, {2, Payload("ten bytes!")}}));
    player->Play(path);
    Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].body.size(), 5000u);
    EXPECT_EQ(got[0].arraySize, 5000u);
    EXPECT_EQ(got[1].body, "ten bytes!");
    EXPECT_EQ(got[1].arraySize, 5000u) << "the same, larger array";
    EXPECT_EQ(player->buffer().Length, 10);
}

TEST_F(BattleReportTest, ARecordCutShortEndsTheReplayWithALogLine) {
    const auto good = Bytes({{101, Payload("ok")}});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> tail;
    };
    const Case cases[] = {
        {"fewer than 8 header bytes", {0, 0, 0x20, 0xB0, 0, 0}},
        {"a length past the end", {0, 0, 0x20, 0xB0, 0, 0, 0, 9, 'a', 'b'}},
        {"a length of 0xFFFFFFFF", {0, 0, 0x20, 0xB0, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
    };
    for (const Case& c : cases) {
        got.clear();
        auto bytes = good;
        bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
        const auto path = Write("cut.rep", bytes);
        engine::LogCapture log;
        ASSERT_TRUE(player->Play(path)) << c.what;
        Frame();
        EXPECT_FALSE(player->IsPlaying()) << c.what;
        EXPECT_EQ(Bodies(), std::vector<std::string>{"ok"}) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "BattleReportPlayer:Record cut short!!")) << c.what;
        EXPECT_LT(player->buffer().buffer.size(), 1025u) << c.what << ": nothing allocated from the length";

        // The jump to the end and the summary scan stop there too.
        got.clear();
        player->Play(path);
        player->SendBattleEndMessage();
        EXPECT_FALSE(player->IsPlaying()) << c.what;
        EXPECT_FALSE(player->SendSimpleInfoMessage(path)) << c.what;
    }
}

TEST_F(BattleReportTest, ACallbackMayStopOrRestartTheReplay) {
    const auto first = Write("first.rep", Bytes({{1, Payload("a")}, {2, Payload("b")}, {3, Payload("c")}}));
    const auto second = Write("second.rep", Bytes({{kEnd, Payload("x")}, {kEnd, Payload("y")}}));
    react = [&](const Delivery& d) {
        if (d.body == "b") {
            player->Stop();
        }
    };
    player->Play(first);
    Frame();
    Frame();
    EXPECT_EQ(Bodies(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(player->IsPlaying());

    got.clear();
    react = [&](const Delivery& d) {
        if (d.body == "a") {
            player->Play(second);
        }
    };
    player->Play(first);
    EXPECT_EQ(Bodies(), (std::vector<std::string>{"a", "x"})) << "the new replay's first record at once";
    Frame();
    Frame();
    EXPECT_EQ(Bodies(), (std::vector<std::string>{"a", "x", "y"})) << "only the new replay goes on";

    got.clear();
    react = [&](const Delivery& d) {
        if (d.body == "y") {
            player->Play(first);
        }
    };
    player->Play(second);
    player->SendBattleEndMessage();
    EXPECT_EQ(Bodies(), (std::vector<std::string>{"x", "y", "a"}));
    EXPECT_TRUE(player->IsPlaying()) << "the replay a callback started goes on";
}

} // namespace
