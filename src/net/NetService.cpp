#include "net/NetService.h"

#include "core/config/AppConfigKey.h"
#include "core/util/Utility.h"
#include "engine/core/Log.h"

#include <filesystem>

namespace Zor {

namespace ssl = boost::asio::ssl;

NetService::NetService(int workerThreads)
    : workersGuard_(boost::asio::make_work_guard(workers_)), mainGuard_(boost::asio::make_work_guard(main_)) {
    for (int i = 0; i < std::max(1, workerThreads); ++i) {
        threads_.emplace_back([this] { workers_.run(); });
    }
}

NetService::~NetService() {
    workersGuard_.reset();
    workers_.stop();
    for (std::thread& t : threads_) {
        t.join();
    }
}

NetService& NetService::Shared() {
    static NetService& service = []() -> NetService& {
        static NetService made;
        const std::string caFile = ConfiguredTrustedCaFile();
        if (!caFile.empty()) {
            engine::Log::Info("NetService:Trusted Ca File = {0}", caFile);
        }
        made.SetTrustedCaFile(caFile);
        return made;
    }();
    return service;
}

std::string NetService::ConfiguredTrustedCaFile() {
    const std::filesystem::path caFile = Utility::ReadAppConfig(AppConfigKey::TrustedCaFile, "");
    if (caFile.empty() || caFile.is_absolute()) {
        return caFile.string();
    }
    return (std::filesystem::path(Utility::GetAppConfigPath()).parent_path() / caFile)
        .lexically_normal()
        .string();
}

void NetService::Pump() {
    main_.poll();
}

void NetService::SetTrustedCaFile(const std::string& caFile) {
    caFile_ = caFile;
    tls_.reset();
}

std::shared_ptr<ssl::context> NetService::TlsContext() {
    if (tls_) {
        return tls_;
    }
    auto tls = std::make_shared<ssl::context>(ssl::context::tls_client);
    tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                     ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    tls->set_verify_mode(ssl::verify_peer);
    boost::system::error_code ec;
    if (caFile_.empty()) {
        tls->set_default_verify_paths(ec);
    } else {
        tls->load_verify_file(caFile_, ec);
    }
    if (ec) {
        engine::Log::Error("NetService:Load Trust Store Failed!!caFile = {0}, error = {1}", caFile_,
                           ec.message());
    }
    tls_ = tls;
    return tls_;
}

} // namespace Zor
