#pragma once
// What the connection manager does once per frame, for tests: pump the main-thread context,
// then take every inbound record. Waits are bounded.
#include "net/Connection.h"
#include "net/NetService.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace Zor::test {

using Bytes = std::vector<std::uint8_t>;

struct Received {
    std::uint16_t cmd;
    std::uint8_t flag;
    std::uint32_t uin;
    std::uint32_t roleId;
    Bytes body;
};

class FrameDrain {
public:
    FrameDrain(NetService& service, Connection& connection) : service_(service), connection_(connection) {}

    void Step() {
        service_.Pump();
        while (const NetworkMessage* msg = connection_.NextMessage()) {
            const auto& b = msg->dataBuff;
            events.push_back({msg->cmd, msg->flag, msg->uin, msg->roleId,
                              Bytes(b.buffer.begin(), b.buffer.begin() + b.Length)});
        }
    }

    // Steps frames until `done` holds; false when it did not within the time-out.
    bool Until(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            Step();
            if (done()) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::size_t Count(std::uint16_t cmd) const {
        std::size_t n = 0;
        for (const Received& r : events) {
            n += r.cmd == cmd;
        }
        return n;
    }
    bool Has(std::uint16_t cmd) const { return Count(cmd) > 0; }

    std::vector<Received> events;

private:
    NetService& service_;
    Connection& connection_;
};

// Sends one encoded packet through the connection's own send-buffer path.
inline void SendBytes(Connection& connection, const Bytes& packet) {
    Connection::SendBuffer buffer = connection.AllocSendBuffer();
    std::copy(packet.begin(), packet.end(), buffer.begin());
    connection.SendData(std::move(buffer), 0, static_cast<int>(packet.size()));
}

} // namespace Zor::test
