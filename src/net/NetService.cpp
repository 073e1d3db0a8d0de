#include "net/NetService.h"

#include "core/config/AppConfigKey.h"
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "net/Connection.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <charconv>
#include <filesystem>
#include <thread>
#include <vector>

namespace Zor {

namespace asio = boost::asio;

struct NetService::Contexts {
    asio::io_context workers;
    asio::io_context main;
    asio::executor_work_guard<asio::io_context::executor_type> workersGuard = asio::make_work_guard(workers);
    asio::executor_work_guard<asio::io_context::executor_type> mainGuard = asio::make_work_guard(main);
    std::vector<std::thread> threads;
};

NetService::NetService(int workerThreads) : contexts_(std::make_unique<Contexts>()) {
    for (int i = 0; i < std::max(1, workerThreads); ++i) {
        contexts_->threads.emplace_back([c = contexts_.get()] { c->workers.run(); });
    }
}

NetService::~NetService() {
    contexts_->workersGuard.reset();
    contexts_->workers.stop();
    for (std::thread& t : contexts_->threads) {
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
        made.SetSendQueueLimit(ConfiguredSendQueueLimit());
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

std::size_t NetService::ConfiguredSendQueueLimit() {
    const std::string text = Utility::ReadAppConfig(SendQueueLimitKey, "");
    std::size_t bytes = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), bytes);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        bytes < static_cast<std::size_t>(Connection::SendBufferSize)) {
        return DefaultSendQueueLimit;
    }
    return bytes;
}

asio::io_context& NetService::Workers() {
    return contexts_->workers;
}

asio::io_context& NetService::MainThread() {
    return contexts_->main;
}

void NetService::Pump() {
    contexts_->main.poll();
}

void NetService::SetTrustedCaFile(const std::string& caFile) {
    caFile_ = caFile;
    trust_.reset();
}

std::shared_ptr<engine::TlsTrust> NetService::Trust() {
    if (!trust_) {
        trust_ = engine::TlsTrust::Make(caFile_);
        if (!trust_->LoadError().empty()) {
            engine::Log::Error("NetService:Load Trust Store Failed!!caFile = {0}, error = {1}", caFile_,
                               trust_->LoadError());
        }
    }
    return trust_;
}

} // namespace Zor
