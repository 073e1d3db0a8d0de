#include "engine/assets/BundleDecode.h"

#include <utility>

namespace engine {

namespace {
std::function<void()>& OwnThreadHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void BundleDecode::SetOwnThreadHook(std::function<void()> hook) {
    OwnThreadHook() = std::move(hook);
}

BundleDecode::BundleDecode(std::vector<std::uint8_t> bytes, std::uint64_t contentSize)
    : bytes_(std::move(bytes)) {
    if (contentSize < kOwnThreadContentSize) {
        Run({});
        return;
    }
    thread_ = std::jthread([this, hook = OwnThreadHook()](std::stop_token stop) {
        if (hook) {
            hook();
        }
        Run(std::move(stop));
    });
}

void BundleDecode::Run(std::stop_token stop) {
    archive_ = BundleArchive::Read(bytes_, &error_, std::move(stop));
    bytes_ = {};
    done_.store(true, std::memory_order_release);
}

std::optional<BundleArchive> BundleDecode::Take(std::string* error) {
    if (!isDone()) {
        return std::nullopt;
    }
    if (error) {
        *error = error_;
    }
    return std::exchange(archive_, std::nullopt);
}

} // namespace engine
