#include "platform/remotedebug/RelaySession.h"

#include "engine/core/Log.h"
#include "engine/websocket/WebSocketSession.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <future>
#include <thread>

namespace VemoRemoteDebug {

namespace {

using engine::WebSocketSession;
using Stage = WebSocketSession::Stage;

constexpr auto kCloseWait = std::chrono::seconds(2);
constexpr auto kConnectTimeout = std::chrono::seconds(10);

const char* StageText(Stage stage) {
    switch (stage) {
    case Stage::Url:
        return "address";
    case Stage::Resolve:
        return "resolve";
    case Stage::Connect:
        return "connect";
    case Stage::TlsSetup:
    case Stage::Tls:
        return "tls";
    case Stage::Handshake:
        return "handshake";
    case Stage::Read:
        return "read";
    case Stage::Write:
        return "write";
    }
    return "socket";
}

} // namespace

struct RelaySession::State {
    boost::asio::io_context io;
    RelayEvents events;
    std::shared_ptr<WebSocketSession> session; // the I/O thread only
    bool closedRaised = false;                 // the I/O thread only
    std::promise<void> done;
    std::thread thread;

    void Closed() {
        if (!closedRaised) {
            closedRaised = true;
            events.closed();
        }
    }
};

RelaySession::RelaySession(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<RelaySession> RelaySession::Open(const std::string& url, RelayEvents events) {
    auto state = std::make_unique<State>();
    state->events = std::move(events);
    State* s = state.get();
    WebSocketSession::Events handlers;
    handlers.onOpen = [s] {
        if (std::string first = s->events.opened(); !first.empty()) {
            s->session->Send(std::vector<std::uint8_t>(first.begin(), first.end()), false);
        }
    };
    handlers.onMessage = [s](std::span<const std::uint8_t> data, bool) {
        s->events.received(std::string(data.begin(), data.end()));
        return true;
    };
    handlers.onError = [](Stage stage, const std::string& error) {
        engine::Log::Warning("VemoRemoteDebugPeer: {0}: {1}", StageText(stage), error);
    };
    handlers.onClose = [s](std::uint16_t, const std::string&) {
        s->Closed();
    };
    WebSocketSession::Options options;
    options.connectTimeout = kConnectTimeout;
    options.closeTimeout = kCloseWait;
    s->session = WebSocketSession::Create(s->io, url, std::move(options), std::move(handlers));
    // The work is queued before the thread runs the context, which would otherwise find nothing
    // to do and return at once.
    boost::asio::post(s->io, [s] { s->session->Connect(); });
    s->thread = std::thread([s] {
        try {
            s->io.run();
        } catch (const std::exception& e) {
            engine::Log::Error("VemoRemoteDebugPeer: {0}", e.what());
        }
        s->Closed();
        s->session.reset();
        s->done.set_value();
    });
    return std::unique_ptr<RelaySession>(new RelaySession(std::move(state)));
}

RelaySession::~RelaySession() {
    Close();
}

void RelaySession::Send(std::string text) {
    boost::asio::post(state_->io, [s = state_.get(), text = std::move(text)] {
        if (s->session) {
            s->session->Send(std::vector<std::uint8_t>(text.begin(), text.end()), false);
        }
    });
}

void RelaySession::Close() {
    if (!state_->thread.joinable()) {
        return;
    }
    boost::asio::post(state_->io, [s = state_.get()] {
        if (s->session) {
            s->session->Close(WebSocketSession::NormalClosure, "Bye!");
        }
    });
    if (state_->done.get_future().wait_for(kCloseWait) != std::future_status::ready) {
        state_->io.stop();
    }
    state_->thread.join();
}

} // namespace VemoRemoteDebug
