#include "WssPeer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace peers {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Handlers hold the state by plain pointer: it outlives the thread that runs them, and the ones
// that never ran are destroyed with the context.
struct WssPeer::State {
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    tcp::acceptor acceptor{io};
    std::optional<Stream> ws;
    beast::flat_buffer inbox;
    std::deque<std::pair<Bytes, bool>> outbox;
    bool writing = false;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool handshakeFailed = false;
    bool clientClosed = false;
    std::vector<WssMessage> messages;

    void Set(bool State::*flag) {
        std::lock_guard lock(mutex);
        this->*flag = true;
        changed.notify_all();
    }

    bool Wait(bool State::*flag, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return this->*flag; });
    }

    void Accept() {
        acceptor.async_accept([self = this](const error_code& ec, tcp::socket socket) {
            if (ec) {
                return;
            }
            self->ws.emplace(std::move(socket), self->tls);
            self->ws->next_layer().async_handshake(asio::ssl::stream_base::server,
                                                   [self](const error_code& ec) {
                                                       if (ec) {
                                                           self->Set(&State::handshakeFailed);
                                                           self->ws.reset();
                                                           self->Accept();
                                                           return;
                                                       }
                                                       self->ws->async_accept([self](const error_code& ec) {
                                                           if (ec) {
                                                               return;
                                                           }
                                                           self->Set(&State::open);
                                                           self->Read();
                                                       });
                                                   });
        });
    }

    void Read() {
        ws->async_read(inbox, [self = this](const error_code& ec, std::size_t) {
            if (ec == websocket::error::closed) {
                self->Set(&State::clientClosed);
                return;
            }
            if (ec) {
                return;
            }
            const auto data = self->inbox.cdata();
            const auto* p = static_cast<const std::uint8_t*>(data.data());
            {
                std::lock_guard lock(self->mutex);
                self->messages.push_back({Bytes(p, p + data.size()), self->ws->got_binary()});
                self->changed.notify_all();
            }
            self->inbox.consume(self->inbox.size());
            self->Read();
        });
    }

    void Write() {
        if (writing || outbox.empty() || !ws) {
            return;
        }
        writing = true;
        ws->binary(outbox.front().second);
        ws->async_write(asio::buffer(outbox.front().first), [self = this](const error_code& ec, std::size_t) {
            self->writing = false;
            self->outbox.pop_front();
            if (!ec) {
                self->Write();
            }
        });
    }
};

WssPeer::WssPeer(const TestCertificates& certificates) : state_(std::make_unique<State>()) {
    state_->tls.use_certificate_chain(asio::buffer(certificates.serverCertPem));
    state_->tls.use_private_key(asio::buffer(certificates.serverKeyPem), asio::ssl::context::pem);
    const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), 0);
    state_->acceptor.open(endpoint.protocol());
    state_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    state_->acceptor.bind(endpoint);
    state_->acceptor.listen();
    state_->Accept();
    state_->thread = std::thread([s = state_.get()] { s->io.run(); });
}

WssPeer::~WssPeer() {
    state_->io.stop();
    state_->thread.join();
}

int WssPeer::Port() const {
    return state_->acceptor.local_endpoint().port();
}

bool WssPeer::WaitOpen(std::chrono::milliseconds timeout) {
    return state_->Wait(&State::open, timeout);
}

bool WssPeer::WaitHandshakeFailed(std::chrono::milliseconds timeout) {
    return state_->Wait(&State::handshakeFailed, timeout);
}

bool WssPeer::WaitClientClose(std::chrono::milliseconds timeout) {
    return state_->Wait(&State::clientClosed, timeout);
}

void WssPeer::SendBinary(const Bytes& data) {
    asio::post(state_->io, [s = state_.get(), data] {
        s->outbox.emplace_back(data, true);
        s->Write();
    });
}

void WssPeer::SendText(const std::string& text) {
    asio::post(state_->io, [s = state_.get(), text] {
        s->outbox.emplace_back(Bytes(text.begin(), text.end()), false);
        s->Write();
    });
}

void WssPeer::CloseWith(std::uint16_t code, const std::string& reason) {
    asio::post(state_->io, [s = state_.get(), code, reason] {
        if (s->ws) {
            s->ws->async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                               [s](const error_code&) {});
        }
    });
}

void WssPeer::SendCloseFrameOnly(std::uint16_t code, const std::string& reason, bool drop) {
    asio::post(state_->io, [s = state_.get(), code, reason, drop] {
        if (!s->ws) {
            return;
        }
        // The pending read ends, so the stream never reads (nor answers) the client's close.
        beast::get_lowest_layer(*s->ws).cancel();
        // A server's frame is not masked: FIN and opcode 8, the length, the code, the reason.
        std::string payload = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        payload += reason;
        auto frame =
            std::make_shared<std::string>(std::string{'\x88', static_cast<char>(payload.size())} + payload);
        asio::async_write(s->ws->next_layer(), asio::buffer(*frame),
                          [s, frame, drop](const error_code&, std::size_t) {
                              if (drop) {
                                  error_code ec;
                                  beast::get_lowest_layer(*s->ws).socket().close(ec);
                              }
                          });
    });
}

void WssPeer::Drop() {
    asio::post(state_->io, [s = state_.get()] {
        if (s->ws) {
            error_code ec;
            beast::get_lowest_layer(*s->ws).socket().close(ec);
        }
    });
}

std::vector<WssMessage> WssPeer::WaitMessages(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait_for(lock, timeout, [&] { return state_->messages.size() >= count; });
    return state_->messages;
}

} // namespace peers
