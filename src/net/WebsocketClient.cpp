#include "net/WebsocketClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <deque>

namespace Zor {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr std::uint16_t AbnormalClosure = 1006;
constexpr auto ConnectTimeout = std::chrono::seconds(30);

struct Url {
    std::string host;
    std::string port;
    std::string path;
};

bool ParseUrl(const std::string& url, Url& out) {
    constexpr std::string_view scheme = "wss://";
    if (url.rfind(scheme, 0) != 0) {
        return false;
    }
    std::string rest = url.substr(scheme.size());
    const std::size_t slash = rest.find('/');
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    rest = rest.substr(0, slash);
    const std::size_t colon = rest.rfind(':');
    if (colon == std::string::npos) {
        out.host = rest;
        out.port = "443";
    } else {
        out.host = rest.substr(0, colon);
        out.port = rest.substr(colon + 1);
    }
    return !out.host.empty() && !out.port.empty();
}

class BeastWebsocketClient final : public WebsocketClient,
                                   public std::enable_shared_from_this<BeastWebsocketClient> {
public:
    BeastWebsocketClient(asio::io_context& context, std::shared_ptr<asio::ssl::context> tls, std::string url,
                         Events events)
        : tls_(std::move(tls)), resolver_(context), ws_(context, *tls_), url_(std::move(url)),
          events_(std::move(events)) {}

    void ConnectAsync() override {
        if (!ParseUrl(url_, parsed_)) {
            Fail("Invalid Url", asio::error::invalid_argument);
            return;
        }
        resolver_.async_resolve(
            parsed_.host, parsed_.port,
            [self = shared_from_this()](const error_code& ec, tcp::resolver::results_type r) {
                self->OnResolved(ec, std::move(r));
            });
    }

    void Send(std::vector<std::uint8_t> message) override {
        if (state_ != State::Open) {
            return;
        }
        outbox_.push_back(std::move(message));
        if (!writing_) {
            WriteFront();
        }
    }

    void Resume() override {
        asio::post(ws_.get_executor(), [self = shared_from_this()] {
            if (self->state_ == State::Open && self->paused_) {
                self->paused_ = false;
                self->Deliver();
            }
        });
    }

    void CloseAsync() override {
        events_ = {};
        if (state_ == State::Open) {
            state_ = State::Closing;
            if (!writing_) {
                StartClose();
            }
        } else if (state_ == State::Connecting) {
            state_ = State::Ended;
            resolver_.cancel();
            error_code ec;
            beast::get_lowest_layer(ws_).socket().close(ec);
        }
    }

private:
    enum class State { Connecting, Open, Closing, Ended };

    void OnResolved(const error_code& ec, tcp::resolver::results_type results) {
        if (state_ != State::Connecting) {
            return;
        }
        if (ec) {
            Fail("Resolve Failed", ec);
            return;
        }
        beast::get_lowest_layer(ws_).expires_after(ConnectTimeout);
        beast::get_lowest_layer(ws_).async_connect(
            results, [self = shared_from_this()](const error_code& ec, const tcp::endpoint&) {
                self->OnConnected(ec);
            });
    }

    void OnConnected(const error_code& ec) {
        if (state_ != State::Connecting) {
            return;
        }
        if (ec) {
            Fail("Connect Failed", ec);
            return;
        }
        if (!VerifyHostName()) {
            Fail("Tls Setup Failed", asio::error::invalid_argument);
            return;
        }
        ws_.next_layer().async_handshake(
            asio::ssl::stream_base::client,
            [self = shared_from_this()](const error_code& ec) { self->OnTlsDone(ec); });
    }

    // The certificate must name the host we asked for: its IP address, or its DNS name (also
    // sent as the server name).
    bool VerifyHostName() {
        SSL* ssl = ws_.next_layer().native_handle();
        X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
        error_code ec;
        asio::ip::make_address(parsed_.host, ec);
        if (!ec) {
            return X509_VERIFY_PARAM_set1_ip_asc(param, parsed_.host.c_str()) == 1;
        }
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        return SSL_set_tlsext_host_name(ssl, parsed_.host.c_str()) == 1 &&
               SSL_set1_host(ssl, parsed_.host.c_str()) == 1;
    }

    void OnTlsDone(const error_code& ec) {
        if (state_ != State::Connecting) {
            return;
        }
        if (ec) {
            Fail("Tls Handshake Failed", ec);
            return;
        }
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws_.binary(true);
        ws_.async_handshake(parsed_.host + ":" + parsed_.port, parsed_.path,
                            [self = shared_from_this()](const error_code& ec) { self->OnHandshake(ec); });
    }

    void OnHandshake(const error_code& ec) {
        if (state_ != State::Connecting) {
            return;
        }
        if (ec) {
            Fail("WebSocket Handshake Failed", ec);
            return;
        }
        state_ = State::Open;
        if (events_.onOpen) {
            events_.onOpen();
        }
        Read();
    }

    void Read() {
        ws_.async_read(inbox_,
                       [self = shared_from_this()](const error_code& ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(const error_code& ec) {
        if (state_ != State::Open) {
            return; // ended, or our own close is under way and finishes the session
        }
        if (ec == websocket::error::closed) {
            const websocket::close_reason& reason = ws_.reason();
            End(static_cast<std::uint16_t>(reason.code), std::string(reason.reason.c_str()));
            return;
        }
        if (ec) {
            Fail("Receive Failed", ec);
            return;
        }
        const auto data = inbox_.cdata();
        held_.assign(static_cast<const std::uint8_t*>(data.data()),
                     static_cast<const std::uint8_t*>(data.data()) + data.size());
        inbox_.consume(inbox_.size());
        Deliver();
    }

    // Hands the held message to the handler; reads on once it was taken.
    void Deliver() {
        if (events_.onMessage && !events_.onMessage(held_)) {
            paused_ = true;
            return;
        }
        if (state_ == State::Open) {
            Read();
        }
    }

    void WriteFront() {
        writing_ = true;
        ws_.async_write(
            asio::buffer(outbox_.front()),
            [self = shared_from_this()](const error_code& ec, std::size_t) { self->OnWritten(ec); });
    }

    void OnWritten(const error_code& ec) {
        writing_ = false;
        outbox_.pop_front();
        if (state_ == State::Closing) {
            StartClose();
            return;
        }
        if (state_ != State::Open) {
            return;
        }
        if (ec) {
            Fail("Send Failed", ec);
            return;
        }
        if (!outbox_.empty()) {
            WriteFront();
        }
    }

    void StartClose() {
        ws_.async_close(websocket::close_code::normal,
                        [self = shared_from_this()](const error_code&) { self->state_ = State::Ended; });
    }

    void Fail(const std::string& message, const error_code& ec) {
        if (events_.onError) {
            events_.onError(message, ec.message());
        }
        End(AbnormalClosure, "");
    }

    void End(std::uint16_t code, const std::string& reason) {
        if (state_ == State::Ended) {
            return;
        }
        state_ = State::Ended;
        error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
        Events events = std::move(events_);
        events_ = {};
        if (events.onClose) {
            events.onClose(code, reason);
        }
    }

    std::shared_ptr<asio::ssl::context> tls_;
    tcp::resolver resolver_;
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws_;
    std::string url_;
    Url parsed_;
    Events events_;
    State state_ = State::Connecting;
    beast::flat_buffer inbox_;
    std::vector<std::uint8_t> held_;
    bool paused_ = false;
    std::deque<std::vector<std::uint8_t>> outbox_;
    bool writing_ = false;
};

} // namespace

std::shared_ptr<WebsocketClient> WebsocketClient::Create(asio::io_context& context,
                                                         std::shared_ptr<asio::ssl::context> tls,
                                                         std::string url, Events events) {
    return std::make_shared<BeastWebsocketClient>(context, std::move(tls), std::move(url), std::move(events));
}

} // namespace Zor
