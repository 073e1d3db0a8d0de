// The only translation unit that compiles Boost.Beast: the plain and the TLS session are two
// instantiations of one template here.
#include "engine/websocket/WebSocketSession.h"

#include "engine/websocket/WebSocketUrl.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <deque>
#include <type_traits>

namespace engine {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// The plain socket is the lowest layer: the session keeps its own deadline for connecting, and the
// WebSocket stream times its handshakes itself.
using PlainStream = websocket::stream<tcp::socket>;
using TlsStream = websocket::stream<asio::ssl::stream<tcp::socket>>;

template <typename Stream>
class BeastSession final : public WebSocketSession,
                           public std::enable_shared_from_this<BeastSession<Stream>> {
public:
    static constexpr bool Secure = std::is_same_v<Stream, TlsStream>;

    BeastSession(asio::io_context& context, WebSocketUrl url, bool urlValid, Options options, Events events)
        : context_(context), url_(std::move(url)), urlValid_(urlValid),
          options_(WithTrust(std::move(options))), events_(std::move(events)), resolver_(context),
          ws_(MakeStream(context, options_)), connectTimer_(context), closeTimer_(context) {}

    void Connect() override {
        if (!urlValid_) {
            asio::post(context_, [self = Self()] { self->Fail(Stage::Url, asio::error::invalid_argument); });
            return;
        }
        resolver_.async_resolve(url_.host, url_.port,
                                [self = Self()](const error_code& ec, tcp::resolver::results_type results) {
                                    self->OnResolved(ec, std::move(results));
                                });
    }

    void Send(std::vector<std::uint8_t> message, bool binary) override {
        if (state_ != State::Open) {
            return;
        }
        outbox_.push_back({std::move(message), binary});
        if (!writing_) {
            WriteFront();
        }
    }

    void Resume() override {
        asio::post(context_, [self = Self()] {
            if (self->state_ == State::Open && self->paused_) {
                self->paused_ = false;
                self->Deliver();
            }
        });
    }

    void Close(std::uint16_t code, std::string reason) override {
        events_ = {};
        if (state_ == State::Open) {
            state_ = State::Closing;
            closeCode_ = code;
            closeReason_ = std::move(reason);
            if (!writing_) {
                StartClose();
            }
        } else if (state_ == State::Connecting) {
            state_ = State::Ended;
            resolver_.cancel();
            connectTimer_.cancel();
            CloseSocket();
        }
    }

    bool IsOpen() const override { return state_ == State::Open; }

private:
    enum class State { Connecting, Open, Closing, Ended };
    struct Outgoing {
        std::vector<std::uint8_t> bytes;
        bool binary;
    };

    static Options WithTrust(Options options) {
        if (Secure && !options.trust) {
            options.trust = TlsTrust::Make("");
        }
        return options;
    }
    static Stream MakeStream(asio::io_context& context, const Options& options) {
        if constexpr (Secure) {
            return Stream(context, options.trust->Context());
        } else {
            return Stream(context);
        }
    }

    std::shared_ptr<BeastSession> Self() { return this->shared_from_this(); }
    tcp::socket& Lowest() { return beast::get_lowest_layer(ws_); }
    void CloseSocket() {
        error_code ignored;
        Lowest().close(ignored);
    }

    void OnResolved(const error_code& ec, tcp::resolver::results_type results) {
        if (state_ != State::Connecting) {
            return;
        }
        if (ec) {
            Fail(Stage::Resolve, ec);
            return;
        }
        // Connecting and the TLS handshake: the socket is closed when they take too long.
        connectTimer_.expires_after(options_.connectTimeout);
        connectTimer_.async_wait([self = Self()](const error_code& ec) {
            if (!ec && self->state_ == State::Connecting) {
                self->CloseSocket();
            }
        });
        asio::async_connect(Lowest(), results, [self = Self()](const error_code& ec, const tcp::endpoint&) {
            self->OnConnected(ec);
        });
    }

    void OnConnected(const error_code& ec) {
        if (state_ != State::Connecting) {
            return;
        }
        if (ec) {
            Fail(Stage::Connect, ec);
            return;
        }
        if constexpr (Secure) {
            if (!VerifyHostName()) {
                Fail(Stage::TlsSetup, asio::error::invalid_argument);
                return;
            }
            ws_.next_layer().async_handshake(asio::ssl::stream_base::client,
                                             [self = Self()](const error_code& ec) {
                                                 if (self->state_ != State::Connecting) {
                                                     return;
                                                 }
                                                 if (ec) {
                                                     self->Fail(Stage::Tls, ec);
                                                     return;
                                                 }
                                                 self->Upgrade();
                                             });
        } else {
            Upgrade();
        }
    }

    // The certificate must name the host we asked for: its IP address, or its DNS name (also
    // sent as the server name).
    bool VerifyHostName() {
        SSL* ssl = ws_.next_layer().native_handle();
        X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
        error_code ec;
        asio::ip::make_address(url_.host, ec);
        if (!ec) {
            return X509_VERIFY_PARAM_set1_ip_asc(param, url_.host.c_str()) == 1;
        }
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        return SSL_set_tlsext_host_name(ssl, url_.host.c_str()) == 1 &&
               SSL_set1_host(ssl, url_.host.c_str()) == 1;
    }

    void Upgrade() {
        connectTimer_.cancel();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = options_.handshakeTimeout;
        timeout.idle_timeout = websocket::stream_base::none();
        timeout.keep_alive_pings = false;
        ws_.set_option(timeout);
        // Called inside a read when a control frame arrives, before the reply is sent.
        ws_.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::close) {
                OnCloseFrame();
            }
        });
        const bool literalV6 = url_.host.find(':') != std::string::npos;
        const std::string host = (literalV6 ? "[" + url_.host + "]" : url_.host) + ":" + url_.port;
        ws_.async_handshake(host, url_.target,
                            [self = Self()](const error_code& ec) { self->OnHandshake(ec); });
    }

    void OnHandshake(const error_code& ec) {
        if (state_ != State::Connecting) {
            return;
        }
        if (ec) {
            Fail(Stage::Handshake, ec);
            return;
        }
        state_ = State::Open;
        if (events_.onOpen) {
            events_.onOpen();
        }
        if (state_ == State::Open) {
            Read();
        }
    }

    void Read() {
        ws_.async_read(inbox_, [self = Self()](const error_code& ec, std::size_t) { self->OnRead(ec); });
    }

    // The server's close frame is the end of the session: its code and reason go out now. The
    // stream goes on to reply and tear the connection down; the timer bounds that.
    void OnCloseFrame() {
        if (state_ != State::Open) {
            return;
        }
        const websocket::close_reason& reason = ws_.reason();
        End(static_cast<std::uint16_t>(reason.code), std::string(reason.reason.c_str()), false);
    }

    void OnRead(const error_code& ec) {
        if (state_ == State::Ended) {
            // The read that saw the server's close frame (or was cut off): the session is over.
            closeTimer_.cancel();
            CloseSocket();
            return;
        }
        if (state_ != State::Open) {
            return; // our own close is under way and finishes the session
        }
        if (ec == websocket::error::closed) {
            const websocket::close_reason& reason = ws_.reason();
            End(static_cast<std::uint16_t>(reason.code), std::string(reason.reason.c_str()), true);
            return;
        }
        if (ec) {
            Fail(Stage::Read, ec);
            return;
        }
        Deliver();
    }

    // Hands the held message to the handler; reads on once it was taken.
    void Deliver() {
        const auto data = inbox_.cdata();
        const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(data.data()), data.size());
        if (events_.onMessage && !events_.onMessage(bytes, ws_.got_binary())) {
            paused_ = true;
            return;
        }
        inbox_.consume(inbox_.size());
        if (state_ == State::Open) {
            Read();
        }
    }

    void WriteFront() {
        writing_ = true;
        ws_.binary(outbox_.front().binary);
        ws_.async_write(asio::buffer(outbox_.front().bytes),
                        [self = Self()](const error_code& ec, std::size_t) { self->OnWritten(ec); });
    }

    void OnWritten(const error_code& ec) {
        writing_ = false;
        outbox_.pop_front();
        if (state_ == State::Closing) {
            if (!ec && !outbox_.empty()) {
                WriteFront();
            } else {
                StartClose();
            }
            return;
        }
        if (state_ != State::Open) {
            return;
        }
        if (ec) {
            Fail(Stage::Write, ec);
            return;
        }
        if (!outbox_.empty()) {
            WriteFront();
        }
    }

    void StartClose() {
        ArmCloseTimer();
        ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(closeCode_), closeReason_),
                        [self = Self()](const error_code&) {
                            self->state_ = State::Ended;
                            self->closeTimer_.cancel();
                            self->CloseSocket();
                        });
    }

    void ArmCloseTimer() {
        closeTimer_.expires_after(options_.closeTimeout);
        closeTimer_.async_wait([self = Self()](const error_code& ec) {
            if (!ec) {
                self->CloseSocket();
            }
        });
    }

    void Fail(Stage stage, const error_code& ec) {
        if (state_ == State::Ended) {
            return;
        }
        if (events_.onError) {
            events_.onError(stage, ec.message());
        }
        End(AbnormalClosure, "", true);
    }

    void End(std::uint16_t code, const std::string& reason, bool closeNow) {
        if (state_ == State::Ended) {
            return;
        }
        state_ = State::Ended;
        connectTimer_.cancel();
        if (closeNow) {
            CloseSocket();
        } else {
            ArmCloseTimer();
        }
        Events events = std::move(events_);
        events_ = {};
        if (events.onClose) {
            events.onClose(code, reason);
        }
    }

    asio::io_context& context_;
    const WebSocketUrl url_;
    const bool urlValid_;
    const Options options_;
    Events events_;
    tcp::resolver resolver_;
    Stream ws_;
    asio::steady_timer connectTimer_;
    asio::steady_timer closeTimer_;
    State state_ = State::Connecting;
    beast::flat_buffer inbox_;
    bool paused_ = false;
    std::deque<Outgoing> outbox_;
    bool writing_ = false;
    std::uint16_t closeCode_ = NormalClosure;
    std::string closeReason_;
};

} // namespace

std::shared_ptr<WebSocketSession> WebSocketSession::Create(asio::io_context& context, std::string url,
                                                           Options options, Events events) {
    WebSocketUrl parsed;
    const bool valid = WebSocketUrl::Parse(url, parsed) && (parsed.secure || !options.requireTls);
    if (valid && parsed.secure) {
        return std::make_shared<BeastSession<TlsStream>>(context, std::move(parsed), true, std::move(options),
                                                         std::move(events));
    }
    return std::make_shared<BeastSession<PlainStream>>(context, std::move(parsed), valid, std::move(options),
                                                       std::move(events));
}

} // namespace engine
