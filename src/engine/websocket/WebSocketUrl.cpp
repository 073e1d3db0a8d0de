#include "engine/websocket/WebSocketUrl.h"

namespace engine {

bool WebSocketUrl::Parse(const std::string& url, WebSocketUrl& out) {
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
    const std::string authority = rest.substr(0, slash);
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

} // namespace engine
