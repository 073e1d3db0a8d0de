#pragma once
// A relay server for the remote console on 127.0.0.1 (Boost.Beast), serving, on one port, the
// text WebSocket relay and plain HTTP file transfers, as the console's host does.
//
// WebSocket: "C<id>" enters meeting id, "B<text>" is sent as "B<text>" to the other members of
// the sender's meeting. Every frame received is recorded; a test plays the tool by sending
// broadcasts to a meeting. HTTP: GET serves the content put at a path (404 otherwise, or the
// status set for it), POST records the request and answers with the upload answer text.
// Everything runs on one I/O thread, which stops with the peer.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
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

    RelayPeer() : acceptor_(ioc_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
        port_ = acceptor_.local_endpoint().port();
        Accept();
        thread_ = std::thread([this] { ioc_.run(); });
    }
    ~RelayPeer() {
        boost::asio::post(ioc_, [this] {
            boost::beast::error_code ec;
            acceptor_.close(ec);
            for (auto& weak : conns_) {
                if (auto c = weak.lock()) {
                    c->Kill();
                }
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ioc_.stop();
        thread_.join();
    }
    RelayPeer(const RelayPeer&) = delete;
    RelayPeer& operator=(const RelayPeer&) = delete;

    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

    void PutFile(const std::string& target, std::string content) {
        std::lock_guard lock(mutex_);
        files_[target] = std::move(content);
    }
    void FailWith(const std::string& target, int status) {
        std::lock_guard lock(mutex_);
        failures_[target] = status;
    }
    void SetUploadAnswer(std::string text) {
        std::lock_guard lock(mutex_);
        uploadAnswer_ = std::move(text);
    }

    // Sends "B" + text to every member of the meeting, as the tool would.
    void Broadcast(const std::string& meeting, const std::string& text) {
        boost::asio::post(ioc_, [this, meeting, text] {
            for (auto& weak : conns_) {
                if (auto c = weak.lock(); c && c->meeting == meeting) {
                    c->Send("B" + text);
                }
            }
        });
    }
    // Sends a raw frame to every WebSocket member.
    void SendRaw(const std::string& frame) {
        boost::asio::post(ioc_, [this, frame] {
            for (auto& weak : conns_) {
                if (auto c = weak.lock(); c && c->ws) {
                    c->Send(frame);
                }
            }
        });
    }

    std::vector<std::string> Frames() const {
        std::lock_guard lock(mutex_);
        return frames_;
    }
    // The texts of the "B" frames received, without the prefix.
    std::vector<std::string> Broadcasts() const {
        std::vector<std::string> out;
        for (auto& f : Frames()) {
            if (!f.empty() && f[0] == 'B') {
                out.push_back(f.substr(1));
            }
        }
        return out;
    }
    std::vector<Post> Posts() const {
        std::lock_guard lock(mutex_);
        return posts_;
    }
    std::vector<std::string> Gets() const {
        std::lock_guard lock(mutex_);
        return gets_;
    }
    std::vector<CloseSeen> Closes() const {
        std::lock_guard lock(mutex_);
        return closes_;
    }
    // Waits (bounded) until `ready` holds for the recorded frames.
    bool WaitFrames(const std::function<bool(const std::vector<std::string>&)>& ready,
                    int timeoutMs = 60000) const {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return ready(frames_); });
    }
    bool WaitCloses(std::size_t n, int timeoutMs = 60000) const {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return closes_.size() >= n; });
    }

private:
    using tcp = boost::asio::ip::tcp;

    struct Conn : std::enable_shared_from_this<Conn> {
        RelayPeer& peer;
        boost::beast::tcp_stream stream;
        boost::beast::flat_buffer buffer;
        boost::beast::http::request<boost::beast::http::string_body> request;
        std::optional<boost::beast::websocket::stream<boost::beast::tcp_stream>> ws;
        std::deque<std::string> out;
        std::string meeting;

        Conn(RelayPeer& p, tcp::socket s) : peer(p), stream(std::move(s)) {}

        void Start() {
            auto self = shared_from_this();
            boost::beast::http::async_read(
                stream, buffer, request, [self](boost::beast::error_code ec, std::size_t) {
                    if (ec) {
                        return;
                    }
                    if (boost::beast::websocket::is_upgrade(self->request)) {
                        self->ws.emplace(std::move(self->stream));
                        self->ws->async_accept(self->request, [self](boost::beast::error_code ec2) {
                            if (!ec2) {
                                self->ws->text(true);
                                self->Read();
                            }
                        });
                    } else {
                        self->Http();
                    }
                });
        }

        void Http() {
            namespace http = boost::beast::http;
            auto res = std::make_shared<http::response<http::string_body>>();
            res->version(request.version());
            res->keep_alive(false);
            res->set(http::field::content_type, "text/plain");
            const std::string target(request.target());
            {
                std::lock_guard lock(peer.mutex_);
                if (request.method() == http::verb::post) {
                    peer.posts_.push_back(
                        {target, std::string(request[http::field::content_type]), request.body()});
                    res->result(http::status::ok);
                    res->body() = peer.uploadAnswer_;
                } else {
                    peer.gets_.push_back(target);
                    if (auto f = peer.failures_.find(target); f != peer.failures_.end()) {
                        res->result(static_cast<http::status>(f->second));
                        res->body() = "failed";
                    } else if (auto it = peer.files_.find(target); it != peer.files_.end()) {
                        res->result(http::status::ok);
                        res->body() = it->second;
                    } else {
                        res->result(http::status::not_found);
                        res->body() = "not found";
                    }
                }
            }
            peer.cv_.notify_all();
            res->prepare_payload();
            auto self = shared_from_this();
            http::async_write(stream, *res, [self, res](boost::beast::error_code, std::size_t) {
                boost::beast::error_code ignored;
                self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            });
        }

        void Read() {
            auto self = shared_from_this();
            ws->async_read(buffer, [self](boost::beast::error_code ec, std::size_t) {
                if (ec) {
                    if (ec == boost::beast::websocket::error::closed) {
                        std::lock_guard lock(self->peer.mutex_);
                        self->peer.closes_.push_back({static_cast<int>(self->ws->reason().code),
                                                      std::string(self->ws->reason().reason.c_str())});
                    }
                    self->peer.cv_.notify_all();
                    return;
                }
                std::string frame = boost::beast::buffers_to_string(self->buffer.data());
                self->buffer.consume(self->buffer.size());
                self->peer.Frame(*self, frame);
                self->Read();
            });
        }

        void Send(std::string frame) {
            out.push_back(std::move(frame));
            if (out.size() == 1) {
                Write();
            }
        }
        void Write() {
            auto self = shared_from_this();
            ws->async_write(boost::asio::buffer(out.front()),
                            [self](boost::beast::error_code ec, std::size_t) {
                                if (ec) {
                                    return;
                                }
                                self->out.pop_front();
                                if (!self->out.empty()) {
                                    self->Write();
                                }
                            });
        }
        void Kill() {
            boost::beast::error_code ignored;
            if (ws) {
                boost::beast::get_lowest_layer(*ws).socket().close(ignored);
            } else {
                stream.socket().close(ignored);
            }
        }
    };

    void Accept() {
        acceptor_.async_accept([this](boost::beast::error_code ec, tcp::socket socket) {
            if (ec) {
                return;
            }
            auto conn = std::make_shared<Conn>(*this, std::move(socket));
            conns_.push_back(conn);
            conn->Start();
            Accept();
        });
    }

    void Frame(Conn& from, const std::string& frame) {
        {
            std::lock_guard lock(mutex_);
            frames_.push_back(frame);
        }
        cv_.notify_all();
        if (!frame.empty() && frame[0] == 'C') {
            from.meeting = frame.substr(1);
        } else if (!frame.empty() && frame[0] == 'B') {
            for (auto& weak : conns_) {
                if (auto c = weak.lock(); c && c.get() != &from && c->ws && c->meeting == from.meeting) {
                    c->Send(frame);
                }
            }
        }
    }

    boost::asio::io_context ioc_;
    tcp::acceptor acceptor_;
    std::vector<std::weak_ptr<Conn>> conns_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    std::vector<std::string> frames_;
    std::vector<Post> posts_;
    std::vector<std::string> gets_;
    std::vector<CloseSeen> closes_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> failures_;
    std::string uploadAnswer_ = "http://files/uploaded";
};

} // namespace zortest
