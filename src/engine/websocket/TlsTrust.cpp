#include "engine/websocket/TlsTrust.h"

#include <boost/asio/ssl/context.hpp>

namespace engine {

namespace ssl = boost::asio::ssl;

TlsTrust::TlsTrust(std::string caFile)
    : caFile_(std::move(caFile)), context_(std::make_unique<ssl::context>(ssl::context::tls_client)) {
    context_->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                          ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    context_->set_verify_mode(ssl::verify_peer);
    boost::system::error_code ec;
    if (caFile_.empty()) {
        context_->set_default_verify_paths(ec);
    } else {
        context_->load_verify_file(caFile_, ec);
    }
    if (ec) {
        loadError_ = ec.message();
    }
}

TlsTrust::~TlsTrust() = default;

std::shared_ptr<TlsTrust> TlsTrust::Make(const std::string& caFile) {
    return std::shared_ptr<TlsTrust>(new TlsTrust(caFile));
}

} // namespace engine
