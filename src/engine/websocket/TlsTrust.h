#pragma once
// The certificates a TLS client trusts: the system's store, or the CA certificates (PEM, one or
// more) of one file. Peers are always verified against it; a file that cannot be read leaves a
// store that trusts nothing, so connections fail closed.
#include <memory>
#include <string>

namespace boost::asio::ssl {
class context;
}

namespace engine {

class TlsTrust {
public:
    // "" for the system's store.
    static std::shared_ptr<TlsTrust> Make(const std::string& caFile);
    ~TlsTrust();
    TlsTrust(const TlsTrust&) = delete;
    TlsTrust& operator=(const TlsTrust&) = delete;

    const std::string& CaFile() const { return caFile_; }
    // Why the store could not be loaded; empty when it was.
    const std::string& LoadError() const { return loadError_; }
    // The client context (TLS 1.2 and later, peer verification on) that sessions build on.
    boost::asio::ssl::context& Context() const { return *context_; }

private:
    explicit TlsTrust(std::string caFile);

    std::string caFile_;
    std::string loadError_;
    std::unique_ptr<boost::asio::ssl::context> context_;
};

} // namespace engine
