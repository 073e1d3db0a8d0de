#include "platform/remotedebug/VemoRemoteDebugPeer.h"

#include "engine/core/Log.h"
#include "platform/remotedebug/RelaySession.h"

#include <utility>

VemoRemoteDebugPeer::VemoRemoteDebugPeer() = default;

VemoRemoteDebugPeer::~VemoRemoteDebugPeer() {
    Close();
}

bool VemoRemoteDebugPeer::Connect(const std::string& addr) {
    Close();
    VemoRemoteDebug::RelayAddress address;
    if (!VemoRemoteDebug::RelayAddress::Parse(addr, address)) {
        engine::Log::Error("VemoRemoteDebugPeer: bad address {0}", addr);
        return false;
    }
    VemoRemoteDebug::RelayEvents events;
    events.opened = [this] {
        return Opened();
    };
    events.received = [this](const std::string& frame) {
        Received(frame);
    };
    events.closed = [this] {
        Closed();
    };
    auto session = VemoRemoteDebug::RelaySession::Open(addr, std::move(events));
    std::lock_guard lock(mutex_);
    ws = std::move(session);
    return true;
}

void VemoRemoteDebugPeer::Close() {
    std::unique_ptr<VemoRemoteDebug::RelaySession> session;
    {
        std::lock_guard lock(mutex_);
        session = std::move(ws);
        connected_ = false;
    }
    if (session) {
        session->Close(); // joins the socket thread, which may still take the lock
    }
}

void VemoRemoteDebugPeer::CreateMeeting(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (connected_ && ws) {
        ws->Send("C" + name);
    } else {
        createMeetingAfterOpen = name;
    }
}

bool VemoRemoteDebugPeer::BroadcastMessage(const std::string& msg) {
    std::lock_guard lock(mutex_);
    if (!connected_ || !ws) {
        return false;
    }
    ws->Send("B" + msg);
    return true;
}

void VemoRemoteDebugPeer::AddMessageHandler(OnMessage d) {
    std::lock_guard lock(mutex_);
    onMessageCallback.push_back(std::move(d));
}

std::string VemoRemoteDebugPeer::Opened() {
    std::lock_guard lock(mutex_);
    connected_ = true;
    if (createMeetingAfterOpen.empty()) {
        return {};
    }
    return "C" + std::exchange(createMeetingAfterOpen, {});
}

void VemoRemoteDebugPeer::Received(const std::string& frame) {
    if (frame.empty() || frame[0] != 'B') {
        return;
    }
    std::vector<OnMessage> handlers;
    {
        std::lock_guard lock(mutex_);
        handlers = onMessageCallback;
    }
    const std::string msg = frame.substr(1);
    for (auto& h : handlers) {
        h(msg);
    }
}

void VemoRemoteDebugPeer::Closed() {
    connected_ = false;
}
