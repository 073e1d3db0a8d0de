#include "platform/remotedebug/RelaySession.h"

#include "engine/core/Log.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>
#include <future>
#include <thread>

namespace VemoRemoteDebug {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = boost::asio::ssl;
using tcp = net::ip::tcp;

bool RelayAddress::Parse(const std::string& url, RelayAddress& out) {
    std::string rest;
    if (url.rfind("ws://", 0) == 0) {
        out.secure = false;
        rest = url.substr(5);
    } else if (url.rfind("wss://", 0) == 0) {
        out.secure = true;
        rest = url.substr(6);
    } else {
        return false;
    }
    const auto slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    out.target = slash == std::string::npos ? "/" : rest.substr(slash);
    const auto colon = authority.rfind(':');
    if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        out.host = authority.substr(0, colon);
        out.port = authority.substr(colon + 1);
    } else {
        out.host = authority;
        out.port = out.secure ? "443" : "80";
    }
    if (out.host.size() > 2 && out.host.front() == '[' && out.host.back() == ']') {
        out.host = out.host.substr(1, out.host.size() - 2);
    }
    return !out.host.empty() && !out.port.empty() &&
           out.port.find_first_not_of("0123456789") == std::string::npos;
}

namespace {

constexpr auto kCloseWait = std::chrono::seconds(2);
constexpr auto kConnectTimeout = std::chrono::seconds(10);

using PlainSocket = websocket::stream<beast::tcp_stream>;
using SecureSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

template <typename Socket> class Session final : public RelaySession {
public:
    Session(RelayAddress address, RelayEvents events)
        : address_(std::move(address)), events_(std::move(events)), ssl_(ssl::context::tls_client),
          resolver_(ioc_), ws_(MakeSocket()) {
        // The work is queued before the thread runs the context, which would otherwise find
        // nothing to do and return at once.
        net::post(ioc_, [this] { Resolve(); });
        thread_ = std::thread([this] {
            try {
                ioc_.run();
            } catch (const std::exception& e) {
                engine::Log::Error("VemoRemoteDebugPeer: {0}", e.what());
            }
            Closed();
            done_.set_value();
        });
    }

    ~Session() override { Close(); }

    void Send(std::string text) override {
        net::post(ioc_, [this, text = std::move(text)]() mutable {
            if (!open_ || closing_) {
                return;
            }
            queue_.push_back(std::move(text));
            if (queue_.size() == 1) {
                Write();
            }
        });
    }

    void Close() override {
        if (!thread_.joinable()) {
            return;
        }
        net::post(ioc_, [this] {
            closing_ = true;
            if (!open_) {
                beast::get_lowest_layer(ws_).close();
                resolver_.cancel();
            } else if (queue_.empty()) {
                CloseSocket();
            }
        });
        if (done_.get_future().wait_for(kCloseWait) != std::future_status::ready) {
            ioc_.stop();
        }
        thread_.join();
    }

private:
    Socket MakeSocket() {
        if constexpr (std::is_same_v<Socket, SecureSocket>) {
            ssl_.set_verify_mode(ssl::verify_peer);
            ssl_.set_default_verify_paths();
            return Socket(ioc_, ssl_);
        } else {
            return Socket(ioc_);
        }
    }

    void Resolve() {
        resolver_.async_resolve(address_.host, address_.port,
                                [this](beast::error_code ec, tcp::resolver::results_type results) {
                                    if (ec) {
                                        return Fail("resolve", ec);
                                    }
                                    beast::get_lowest_layer(ws_).expires_after(kConnectTimeout);
                                    beast::get_lowest_layer(ws_).async_connect(
                                        results, [this](beast::error_code ec2, const tcp::endpoint&) {
                                            if (ec2) {
                                                return Fail("connect", ec2);
                                            }
                                            SecureHandshake();
                                        });
                                });
    }

    void SecureHandshake() {
        if constexpr (std::is_same_v<Socket, SecureSocket>) {
            auto& stream = ws_.next_layer();
            if (!SSL_set_tlsext_host_name(stream.native_handle(), address_.host.c_str())) {
                return Fail("tls", beast::error_code(static_cast<int>(::ERR_get_error()),
                                                     net::error::get_ssl_category()));
            }
            stream.set_verify_callback(ssl::host_name_verification(address_.host));
            stream.async_handshake(ssl::stream_base::client, [this](beast::error_code ec) {
                if (ec) {
                    return Fail("tls", ec);
                }
                Handshake();
            });
        } else {
            Handshake();
        }
    }

    void Handshake() {
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        const std::string host = address_.host + ":" + address_.port;
        ws_.async_handshake(host, address_.target, [this](beast::error_code ec) {
            if (ec) {
                return Fail("handshake", ec);
            }
            ws_.text(true);
            open_ = true;
            if (closing_) {
                return CloseSocket();
            }
            if (std::string first = events_.opened(); !first.empty()) {
                queue_.push_back(std::move(first));
                Write();
            }
            Read();
        });
    }

    void Read() {
        ws_.async_read(buffer_, [this](beast::error_code ec, std::size_t) {
            if (ec) {
                if (ec != websocket::error::closed && !closing_) {
                    Fail("read", ec);
                }
                return;
            }
            const std::string frame = beast::buffers_to_string(buffer_.data());
            buffer_.consume(buffer_.size());
            events_.received(frame);
            Read();
        });
    }

    void Write() {
        ws_.async_write(net::buffer(queue_.front()), [this](beast::error_code ec, std::size_t) {
            if (ec) {
                return Fail("write", ec);
            }
            queue_.pop_front();
            if (!queue_.empty()) {
                Write();
            } else if (closing_) {
                CloseSocket();
            }
        });
    }

    void CloseSocket() {
        ws_.async_close(websocket::close_reason(websocket::close_code::normal, "Bye!"),
                        [this](beast::error_code) { beast::get_lowest_layer(ws_).close(); });
    }

    void Fail(const char* what, beast::error_code ec) {
        if (!closing_) {
            engine::Log::Warning("VemoRemoteDebugPeer: {0}: {1}", what, ec.message());
        }
        open_ = false; // a write in flight still owns the front of the queue
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    void Closed() {
        if (!closedRaised_) {
            closedRaised_ = true;
            events_.closed();
        }
    }

    RelayAddress address_;
    RelayEvents events_;
    net::io_context ioc_;
    ssl::context ssl_;
    tcp::resolver resolver_;
    Socket ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> queue_;
    bool open_ = false;
    bool closing_ = false;
    bool closedRaised_ = false;
    std::promise<void> done_;
    std::thread thread_;
};

} // namespace

std::unique_ptr<RelaySession> RelaySession::Open(const RelayAddress& address, RelayEvents events) {
    if (address.secure) {
        return std::make_unique<Session<SecureSocket>>(address, std::move(events));
    }
    return std::make_unique<Session<PlainSocket>>(address, std::move(events));
}

} // namespace VemoRemoteDebug
