#pragma once
// A relay server for the remote console on 127.0.0.1 (Boost.Beast), serving, on one port, the
// text WebSocket relay and plain HTTP file transfers, as the console's host does.
//
// WebSocket: "C<id>" enters meeting id, "B<text>" is sent as "B<text>" to the other members of
// the sender's meeting. Every frame received is recorded; a test plays the tool by sending
// broadcasts to a meeting. HTTP: GET serves the content put at a path (404 otherwise, or the
// status set for it), POST records the request and answers with the upload answer text.
// Everything runs on one I/O thread, which stops with the peer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zortest {

class RelayPeer {
public:
    struct Post {
        std::string target;
        std::string contentType;
        std::string body;
    };
    struct CloseSeen {
        int code;
        std::string reason;
    };

    RelayPeer();
    ~RelayPeer();
    RelayPeer(const RelayPeer&) = delete;
    RelayPeer& operator=(const RelayPeer&) = delete;

    std::string host() const;

    void PutFile(const std::string& target, std::string content);
    void FailWith(const std::string& target, int status);
    void SetUploadAnswer(std::string text);

    // Sends "B" + text to every member of the meeting, as the tool would.
    void Broadcast(const std::string& meeting, const std::string& text);
    // Sends a raw frame to every WebSocket member.
    void SendRaw(const std::string& frame);

    std::vector<std::string> Frames() const;
    // The texts of the "B" frames received, without the prefix.
    std::vector<std::string> Broadcasts() const;
    std::vector<Post> Posts() const;
    std::vector<std::string> Gets() const;
    std::vector<CloseSeen> Closes() const;
    // Waits (bounded) until `ready` holds for the recorded frames.
    bool WaitFrames(const std::function<bool(const std::vector<std::string>&)>& ready,
                    int timeoutMs = 60000) const;
    bool WaitCloses(std::size_t n, int timeoutMs = 60000) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace zortest
