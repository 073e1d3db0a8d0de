#pragma once
// The engine's transfer loop: one libcurl multi handle driving every WebRequest in flight,
// polled on the main thread once per frame (the engine hooks Poll into EarlyUpdate). Requests
// finish, and their download handlers run, only inside Poll. A request whose handler goes on with
// its body after the transfer (DownloadHandler::Completing) stays in flight until a later Poll
// finds the handler through.
#include <cstddef>
#include <memory>

namespace engine {

class WebRequest;

class WebRequestSystem {
public:
    // Advances every transfer without blocking and finishes those that are done.
    static void Poll();
    // Aborts every request in flight and closes every kept-alive connection (engine shut-down).
    static void Shutdown();
    // Requests in flight, those whose handler is still completing included.
    static std::size_t ActiveCount();

    // One-time libcurl set-up, safe from any thread; every libcurl user calls it first.
    static void EnsureCurlInitialised();

private:
    friend class WebRequest;
    static void Add(std::shared_ptr<WebRequest> request);
    static void Remove(WebRequest* request);
};

} // namespace engine
