#include "RelayPeer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace zortest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct RelayPeer::State {
    struct Conn : std::enable_shared_from_this<Conn> {
        State& peer;
        beast::tcp_stream stream;
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
        std::optional<websocket::stream<beast::tcp_stream>> ws;
        std::deque<std::string> out;
        std::string meeting;

        Conn(State& p, tcp::socket s) : peer(p), stream(std::move(s)) {}

        void Start() {
            auto self = shared_from_this();
            http::async_read(stream, buffer, request, [self](beast::error_code ec, std::size_t) {
                if (ec) {
                    return;
                }
                if (websocket::is_upgrade(self->request)) {
                    self->ws.emplace(std::move(self->stream));
                    self->ws->async_accept(self->request, [self](beast::error_code ec2) {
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
            auto res = std::make_shared<http::response<http::string_body>>();
            res->version(request.version());
            res->keep_alive(false);
            res->set(http::field::content_type, "text/plain");
            const std::string target(request.target());
            {
                std::lock_guard lock(peer.mutex);
                if (request.method() == http::verb::post) {
                    peer.posts.push_back(
                        {target, std::string(request[http::field::content_type]), request.body()});
                    res->result(http::status::ok);
                    res->body() = peer.uploadAnswer;
                } else {
                    peer.gets.push_back(target);
                    if (auto f = peer.failures.find(target); f != peer.failures.end()) {
                        res->result(static_cast<http::status>(f->second));
                        res->body() = "failed";
                    } else if (auto it = peer.files.find(target); it != peer.files.end()) {
                        res->result(http::status::ok);
                        res->body() = it->second;
                    } else {
                        res->result(http::status::not_found);
                        res->body() = "not found";
                    }
                }
            }
            peer.cv.notify_all();
            res->prepare_payload();
            auto self = shared_from_this();
            http::async_write(stream, *res, [self, res](beast::error_code, std::size_t) {
                beast::error_code ignored;
                self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            });
        }

        void Read() {
            auto self = shared_from_this();
            ws->async_read(buffer, [self](beast::error_code ec, std::size_t) {
                if (ec) {
                    if (ec == websocket::error::closed) {
                        std::lock_guard lock(self->peer.mutex);
                        self->peer.closes.push_back({static_cast<int>(self->ws->reason().code),
                                                     std::string(self->ws->reason().reason.c_str())});
                    }
                    self->peer.cv.notify_all();
                    return;
                }
                std::string frame = beast::buffers_to_string(self->buffer.data());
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
            ws->async_write(asio::buffer(out.front()), [self](beast::error_code ec, std::size_t) {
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
            beast::error_code ignored;
            if (ws) {
                beast::get_lowest_layer(*ws).socket().close(ignored);
            } else {
                stream.socket().close(ignored);
            }
        }
    };

    asio::io_context ioc;
    tcp::acceptor acceptor{ioc, {asio::ip::make_address("127.0.0.1"), 0}};
    std::vector<std::weak_ptr<Conn>> conns;
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    mutable std::condition_variable cv;
    std::vector<std::string> frames;
    std::vector<Post> posts;
    std::vector<std::string> gets;
    std::vector<CloseSeen> closes;
    std::map<std::string, std::string> files;
    std::map<std::string, int> failures;
    std::string uploadAnswer = "http://files/uploaded";

    void Accept() {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) {
                return;
            }
            auto conn = std::make_shared<Conn>(*this, std::move(socket));
            conns.push_back(conn);
            conn->Start();
            Accept();
        });
    }

    void Frame(Conn& from, const std::string& frame) {
        {
            std::lock_guard lock(mutex);
            frames.push_back(frame);
        }
        cv.notify_all();
        if (!frame.empty() && frame[0] == 'C') {
            from.meeting = frame.substr(1);
        } else if (!frame.empty() && frame[0] == 'B') {
            for (auto& weak : conns) {
                if (auto c = weak.lock(); c && c.get() != &from && c->ws && c->meeting == from.meeting) {
                    c->Send(frame);
                }
            }
        }
    }
};

RelayPeer::RelayPeer() : state_(std::make_unique<State>()) {
    state_->port = state_->acceptor.local_endpoint().port();
    state_->Accept();
    state_->thread = std::thread([s = state_.get()] { s->ioc.run(); });
}

RelayPeer::~RelayPeer() {
    asio::post(state_->ioc, [s = state_.get()] {
        beast::error_code ec;
        s->acceptor.close(ec);
        for (auto& weak : s->conns) {
            if (auto c = weak.lock()) {
                c->Kill();
            }
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    state_->ioc.stop();
    state_->thread.join();
}

std::string RelayPeer::host() const {
    return "127.0.0.1:" + std::to_string(state_->port);
}

void RelayPeer::PutFile(const std::string& target, std::string content) {
    std::lock_guard lock(state_->mutex);
    state_->files[target] = std::move(content);
}

void RelayPeer::FailWith(const std::string& target, int status) {
    std::lock_guard lock(state_->mutex);
    state_->failures[target] = status;
}

void RelayPeer::SetUploadAnswer(std::string text) {
    std::lock_guard lock(state_->mutex);
    state_->uploadAnswer = std::move(text);
}

void RelayPeer::Broadcast(const std::string& meeting, const std::string& text) {
    asio::post(state_->ioc, [s = state_.get(), meeting, text] {
        for (auto& weak : s->conns) {
            if (auto c = weak.lock(); c && c->meeting == meeting) {
                c->Send("B" + text);
            }
        }
    });
}

void RelayPeer::SendRaw(const std::string& frame) {
    asio::post(state_->ioc, [s = state_.get(), frame] {
        for (auto& weak : s->conns) {
            if (auto c = weak.lock(); c && c->ws) {
                c->Send(frame);
            }
        }
    });
}

std::vector<std::string> RelayPeer::Frames() const {
    std::lock_guard lock(state_->mutex);
    return state_->frames;
}

std::vector<std::string> RelayPeer::Broadcasts() const {
    std::vector<std::string> out;
    for (auto& f : Frames()) {
        if (!f.empty() && f[0] == 'B') {
            out.push_back(f.substr(1));
        }
    }
    return out;
}

std::vector<RelayPeer::Post> RelayPeer::Posts() const {
    std::lock_guard lock(state_->mutex);
    return state_->posts;
}

std::vector<std::string> RelayPeer::Gets() const {
    std::lock_guard lock(state_->mutex);
    return state_->gets;
}

std::vector<RelayPeer::CloseSeen> RelayPeer::Closes() const {
    std::lock_guard lock(state_->mutex);
    return state_->closes;
}

bool RelayPeer::WaitFrames(const std::function<bool(const std::vector<std::string>&)>& ready,
                           int timeoutMs) const {
    std::unique_lock lock(state_->mutex);
    return state_->cv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return ready(state_->frames); });
}

bool RelayPeer::WaitCloses(std::size_t n, int timeoutMs) const {
    std::unique_lock lock(state_->mutex);
    return state_->cv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return state_->closes.size() >= n; });
}

} // namespace zortest
