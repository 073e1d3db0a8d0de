#pragma once
// A connection over TCP to a numeric IPv4 address, with packets reassembled from the stream.
//
// Every operation on the socket runs on the connection's strand on the NetService workers: the
// connect, each receive and send completion, and also the sends and the close asked for by the
// main thread, which are posted there. Each handler holds the connection, so nothing is used
// after it is gone. The socket is closed only on the strand and is never destroyed before the
// connection: an operation that was under way when it closed ends with an error and does nothing.
//
// Sends are queued on the strand and written one after another, each whole, in the order
// SendData was called. While the inbound ring is full the connection stops reading (the packet
// that did not fit stays in the reassembly buffer) and resumes once the main thread drains.
#include "net/Connection.h"
#include "net/NetService.h"
#include "net/PacketAssembler.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>

#include <deque>
#include <string>

namespace Zor {

class TcpConnection final : public Connection, public std::enable_shared_from_this<TcpConnection> {
public:
    // Starts connecting at once. An address that is not numeric IPv4 fails here: the disconnect
    // event is queued before this returns.
    static std::shared_ptr<TcpConnection> Create(NetService& service, int id, std::string svrAddr,
                                                 int svrPort);

    void SendData(SendBuffer bytes, int offset, int len) override;
    void Close() override;
    void ReturnSendBuffer(SendBuffer buffer) override;

private:
    struct PendingSend {
        SendBuffer bytes;
        int offset;
        int len;
    };

    TcpConnection(NetService& service, int id, std::string svrAddr, int svrPort);

    void Start(const boost::asio::ip::tcp::endpoint& endpoint);
    void OnConnected(const boost::system::error_code& ec);
    void BeginReceive();
    void OnReceived(const boost::system::error_code& ec, std::size_t count);
    void ProcessAndContinue();
    void Resume();
    void Enqueue(PendingSend send);
    void WriteFront();
    void OnSent(const boost::system::error_code& ec);
    void Fail(std::string_view operation, const boost::system::error_code& ec);
    void CloseSocket();
    void OnInboundDrained() override;

    boost::asio::strand<boost::asio::io_context::executor_type> _strand;
    // Strand only. It lives as long as the connection, which every handler holds: a composed
    // operation (async_write) keeps a reference to it until its last step has run.
    boost::asio::ip::tcp::socket _socket;
    PacketAssembler _assembler; // strand only
    const std::string _svrAddr;
    const int _svrPort;
    std::deque<PendingSend> _sendQueue; // strand only
    bool _sending = false;              // strand only
    std::atomic<bool> _receivePaused{false};
};

} // namespace Zor
