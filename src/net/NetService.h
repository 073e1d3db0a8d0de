#pragma once
// The socket layer under the connections.
//
// - Worker threads run the TCP completions (connect, receive, send). Each connection keeps its
//   own handlers on a strand, so they never overlap one another, whichever worker runs them.
// - The main-thread context runs the WebSocket client: Pump() runs what is ready on the calling
//   (main) thread and never blocks, so WebSocket events arrive there, once per frame.
// - The TLS client context holds the trust store for secure WebSockets: the system's store by
//   default, or the certificates of one CA file (SetTrustedCaFile). Verification is always on.
//   The host's service takes the CA file from the config.ini setting "TrustedCaFile".
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Zor {

class NetService {
public:
    explicit NetService(int workerThreads = 2);
    ~NetService();
    NetService(const NetService&) = delete;
    NetService& operator=(const NetService&) = delete;

    // The one service of the running host, made on first use with the configured trust store.
    static NetService& Shared();
    // The CA file named by the "TrustedCaFile" setting of config.ini, a relative path taken from
    // the folder of config.ini; "" (the system's store) when the setting is absent or empty.
    static std::string ConfiguredTrustedCaFile();

    boost::asio::io_context& Workers() { return workers_; }
    boost::asio::io_context& MainThread() { return main_; }
    void Pump();

    // "" for the system's store. Takes effect for connections made afterwards. A file that
    // cannot be read is logged and leaves a store that trusts nothing.
    void SetTrustedCaFile(const std::string& caFile);
    std::shared_ptr<boost::asio::ssl::context> TlsContext();

private:
    boost::asio::io_context workers_;
    boost::asio::io_context main_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> workersGuard_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> mainGuard_;
    std::vector<std::thread> threads_;
    std::string caFile_;
    std::shared_ptr<boost::asio::ssl::context> tls_;
};

} // namespace Zor
