#pragma once
// A WebSocket address: "ws://host[:port][/path]" (plain) or "wss://host[:port][/path]" (TLS).
#include <string>

namespace engine {

struct WebSocketUrl {
    bool secure = false;
    std::string host;   // an IPv6 address without its brackets
    std::string port;   // digits; 80 for ws and 443 for wss when the address names none
    std::string target; // the request path, "/" when the address names none

    // False when `url` is not a ws or wss address with a host and a numeric port.
    static bool Parse(const std::string& url, WebSocketUrl& out);
};

} // namespace engine
