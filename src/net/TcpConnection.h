#pragma once
// A connection over TCP to a numeric IPv4 address, with packets reassembled from the stream.
//
// Every operation on the socket runs on the connection's strand on the NetService workers: the
// connect, each receive and write completion, the write time-out and the close. Each handler
// holds the connection, so nothing is used after it is gone.
//
// Sends: SendData copies the packet's bytes into the connection's send queue (the send buffer
// goes back to its ring at once) and the strand writes the queue out, each packet whole, in the
// order SendData was called. The queue is bounded (NetService::SendQueueLimit, bytes handed to
// SendData and not yet taken by the socket); a send that would pass the bound, or a write that
// makes no progress for NetService::SendTimeout, ends the connection with its one disconnect.
//
// Receives: the packets of each read go to the main thread in batches. While the inbound ring
// is full, or Connection::InboundByteLimit bytes wait there, the connection stops reading (what
// did not fit stays in the reassembly buffer) and resumes once the main thread has taken half.
#include "net/Connection.h"
#include "net/NetService.h"

#include <memory>
#include <string>

namespace Zor {

class TcpConnection : public Connection {
public:
    // Starts connecting at once. An address that is not numeric IPv4 fails here: the disconnect
    // event is queued before this returns.
    static std::shared_ptr<TcpConnection> Create(NetService& service, int id, std::string svrAddr,
                                                 int svrPort);

    // Bytes in the send queue: handed to SendData and not yet taken by the socket.
    virtual std::size_t QueuedSendBytes() const = 0;

protected:
    using Connection::Connection;
};

} // namespace Zor
