#pragma once
// The remote console's relay client: a text WebSocket to a relay server, where every member of
// a meeting hears the others. "C" + id creates (and enters) a meeting, "B" + text broadcasts;
// received frames that start with "B" go to the message handlers without the prefix, others
// are ignored.
//
// The socket runs on a thread of its own, which also does every send: callers on any thread
// only queue text there. Message handlers run on that thread. An address "wss://..." uses TLS
// with the system's trusted certificates and the host name checked; "ws://" is plain. There is
// no reconnection: after a close or an error the peer stays disconnected until Connect.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace VemoRemoteDebug {
class RelaySession;
}

class VemoRemoteDebugPeer {
public:
    // (msg: string), no result.
    using OnMessage = std::function<void(const std::string& msg)>;

    VemoRemoteDebugPeer();
    ~VemoRemoteDebugPeer();
    VemoRemoteDebugPeer(const VemoRemoteDebugPeer&) = delete;
    VemoRemoteDebugPeer& operator=(const VemoRemoteDebugPeer&) = delete;

    // Closes the current socket and opens one to `addr` ("ws://host[:port]/path" or "wss://...").
    // False (logged) when the address does not parse; the open itself completes later.
    bool Connect(const std::string& addr);
    // Closes with code 1000 and reason "Bye!" (after what is queued), and forgets the socket.
    void Close();
    void CreateMeeting(const std::string& name);
    // Queues "B" + msg when connected; false otherwise (the message is lost).
    bool BroadcastMessage(const std::string& msg);
    void AddMessageHandler(OnMessage d);

    bool connected() const { return connected_.load(); }

private:
    std::string Opened();
    void Received(const std::string& frame);
    void Closed();

    std::unique_ptr<VemoRemoteDebug::RelaySession> ws;
    std::atomic<bool> connected_{false};
    std::mutex mutex_; // createMeetingAfterOpen, the handlers, the connected transition
    std::string createMeetingAfterOpen;
    std::vector<OnMessage> onMessageCallback;
};
