// The hand-over rules of the connection base, on a transport that the test drives itself.
#include "net/Connection.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Zor {
namespace {

std::vector<std::uint8_t> Packets(std::initializer_list<std::uint16_t> cmds, std::size_t bodySize = 0) {
    std::vector<std::uint8_t> out;
    for (std::uint16_t cmd : cmds) {
        NetworkMessage m;
        m.cmd = cmd;
        m.uin = cmd * 3u;
        m.dataBuff = LuaByteBuffer(std::vector<std::uint8_t>(bodySize, static_cast<std::uint8_t>(cmd)));
        m.len = static_cast<std::uint32_t>(NetworkMessage::HeaderSize + bodySize);
        std::vector<std::uint8_t> packet(m.len);
        int offset = 0;
        m.Encode(packet, offset);
        out.insert(out.end(), packet.begin(), packet.end());
    }
    return out;
}

class ScriptedConnection final : public Connection {
public:
    ScriptedConnection() : Connection(42) {}
    void SendData(SendBuffer bytes, int, int) override { ReturnSendBuffer(std::move(bytes)); }
    void Close() override {
        ++closes;
        _closed = true;
    }
    void OnInboundDrained() override { halfDrainedAt.push_back(HalfDrained() ? PendingMessages() : -1); }

    void Batch(std::initializer_list<std::uint16_t> cmds, std::size_t bodySize = 0) {
        OnReceivePackets(Packets(cmds, bodySize), static_cast<int>(cmds.size()));
    }
    using Connection::InboundFull;
    using Connection::OnConnect;
    using Connection::OnDisconnect;

    int closes = 0;
    std::vector<int> halfDrainedAt; // per finished batch: the records still waiting, or -1
};

TEST(ConnectionTest, DisconnectIsNeverLostEvenWhenTheInboundRingIsFull) {
    engine::LogCapture log;
    ScriptedConnection c;
    c.OnConnect();
    for (int i = 0; !c.InboundFull(); ++i) {
        c.Batch({static_cast<std::uint16_t>(100 + i)});
    }
    c.OnDisconnect();
    c.OnDisconnect();
    EXPECT_EQ(c.closes, 1);

    std::vector<std::uint16_t> cmds;
    while (c.HasMessage()) {
        cmds.push_back(c.NextMessage()->cmd);
    }
    ASSERT_EQ(cmds.size(), std::size_t{Connection::RingSlots});
    EXPECT_EQ(cmds.front(), Connection::CmdConnected);
    EXPECT_EQ(cmds[1], 100);
    EXPECT_EQ(cmds.back(), Connection::CmdDisconnected) << "after every packet queued before it";
    EXPECT_EQ(c.NextMessage(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "RingBuffer:RingBuffer Is Full !!!"));
}

TEST(ConnectionTest, NoEventAfterTheOwnerClosed) {
    ScriptedConnection c;
    c.Close();
    c.OnDisconnect();
    EXPECT_FALSE(c.HasMessage());
}

TEST(ConnectionTest, TheRecordsOfABatchComeInOrderThroughOneReusedRecord) {
    ScriptedConnection c;
    c.Batch({5, 6, 7}, 40);
    c.Batch({8});
    EXPECT_EQ(c.PendingMessages(), 4);
    std::vector<const NetworkMessage*> records;
    std::vector<std::uint16_t> cmds;
    while (const NetworkMessage* m = c.NextMessage()) {
        records.push_back(m);
        cmds.push_back(m->cmd);
        EXPECT_EQ(m->uin, m->cmd * 3u);
        EXPECT_EQ(m->dataBuff.Length, m->cmd == 8 ? 0 : 40);
        if (m->dataBuff.Length > 0) {
            EXPECT_EQ(m->dataBuff.buffer[39], m->cmd);
        }
    }
    EXPECT_EQ(cmds, (std::vector<std::uint16_t>{5, 6, 7, 8}));
    EXPECT_EQ(records.front(), records.back());
    EXPECT_EQ(c.PendingMessages(), 0);
    EXPECT_EQ(c.PendingBytes(), 0u) << "every batch given back";

    Connection::SendBuffer buffer = c.AllocSendBuffer();
    ASSERT_EQ(buffer.size(), std::size_t{Connection::SendBufferSize});
    const std::uint8_t* array = buffer.data();
    c.SendData(std::move(buffer), 0, 0);
    EXPECT_EQ(c.AllocSendBuffer().data(), array);
}

TEST(ConnectionTest, AFullRingStopsTheTransportUntilHalfOfItWasTaken) {
    ScriptedConnection c;
    while (!c.InboundFull()) {
        c.Batch({9});
    }
    ASSERT_EQ(c.PendingMessages(), Connection::RingSlots - 1);
    while (c.NextMessage()) {
    }
    // A batch is finished when the record after it is asked for.
    const auto firstHalf =
        std::find_if(c.halfDrainedAt.begin(), c.halfDrainedAt.end(), [](int n) { return n >= 0; });
    ASSERT_NE(firstHalf, c.halfDrainedAt.end());
    EXPECT_EQ(*firstHalf, Connection::RingSlots / 2);
}

TEST(ConnectionTest, WaitingBytesPastTheLimitStopTheTransportToo) {
    ScriptedConnection c;
    constexpr std::size_t body = 64 * 1024 - NetworkMessage::HeaderSize;
    int batches = 0;
    while (!c.InboundFull()) {
        c.Batch({10}, body);
        ++batches;
    }
    EXPECT_EQ(batches, static_cast<int>(Connection::InboundByteLimit / (64 * 1024)));
    EXPECT_GE(c.PendingBytes(), Connection::InboundByteLimit);
    int taken = 0;
    while (c.NextMessage()) {
        ++taken;
    }
    EXPECT_EQ(taken, batches);
    const auto firstHalf =
        std::find_if(c.halfDrainedAt.begin(), c.halfDrainedAt.end(), [](int n) { return n >= 0; });
    ASSERT_NE(firstHalf, c.halfDrainedAt.end());
    EXPECT_EQ(*firstHalf, batches / 2);
}

} // namespace
} // namespace Zor
