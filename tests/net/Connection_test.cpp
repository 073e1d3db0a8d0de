// The hand-over rules of the connection base, on a transport that the test drives itself.
#include "net/Connection.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace Zor {
namespace {

class ScriptedConnection final : public Connection {
public:
    ScriptedConnection() : Connection(42) {}
    void SendData(SendBuffer bytes, int, int) override { RecycleSendBuffer(std::move(bytes)); }
    void Close() override {
        ++closes;
        _closed = true;
    }

    void Packet(std::uint16_t cmd) {
        MessagePtr msg = AllocMessage();
        msg->cmd = cmd;
        OnReceiveMessage(std::move(msg));
    }
    using Connection::InboundFull;
    using Connection::OnConnect;
    using Connection::OnDisconnect;

    int closes = 0;
};

TEST(ConnectionTest, DisconnectIsNeverLostEvenWhenTheInboundRingIsFull) {
    engine::LogCapture log;
    ScriptedConnection c;
    c.OnConnect();
    for (int i = 0; !c.InboundFull(); ++i) {
        c.Packet(static_cast<std::uint16_t>(100 + i));
    }
    c.OnDisconnect();
    c.OnDisconnect();
    EXPECT_EQ(c.closes, 1);

    std::vector<std::uint16_t> cmds;
    while (c.HasMessage()) {
        cmds.push_back(c.PopMessage()->cmd);
    }
    ASSERT_EQ(cmds.size(), std::size_t{Connection::RingSlots});
    EXPECT_EQ(cmds.front(), Connection::CmdConnected);
    EXPECT_EQ(cmds[1], 100);
    EXPECT_EQ(cmds.back(), Connection::CmdDisconnected) << "after every packet queued before it";
    EXPECT_EQ(c.PopMessage(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "RingBuffer:RingBuffer Is Full !!!"));
}

TEST(ConnectionTest, NoEventAfterTheOwnerClosed) {
    ScriptedConnection c;
    c.Close();
    c.OnDisconnect();
    EXPECT_FALSE(c.HasMessage());
}

TEST(ConnectionTest, RecordsAndSendBuffersAreReused) {
    ScriptedConnection c;
    c.Packet(5);
    Connection::MessagePtr msg = c.PopMessage();
    const NetworkMessage* record = msg.get();
    c.RecycleMessage(std::move(msg));
    c.Packet(6);
    EXPECT_EQ(c.PopMessage().get(), record);

    Connection::SendBuffer buffer = c.AllocSendBuffer();
    ASSERT_EQ(buffer.size(), std::size_t{Connection::SendBufferSize});
    const std::uint8_t* array = buffer.data();
    c.SendData(std::move(buffer), 0, 0);
    EXPECT_EQ(c.AllocSendBuffer().data(), array);
}

} // namespace
} // namespace Zor
