#pragma once
// The decoding of a bundle file's bytes into its archive for the asynchronous loads (bundle web
// requests, AssetBundle::LoadFromMemoryAsync): a bundle with a large content decodes on a thread
// of its own, so the frame loop keeps moving meanwhile; a small one decodes at once on the calling
// thread. Only the archive is kept once decoded: the file's bytes are let go of right away. The
// caller polls and takes the result on its own thread; destroying a decode in flight stops it
// and waits for its thread.
#include "engine/assets/BundleArchive.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class BundleDecode {
public:
    // The content size (BundleArchive::Header) from which a bundle decodes on its own thread.
    static constexpr std::uint64_t kOwnThreadContentSize = 1u << 20;

    BundleDecode(std::vector<std::uint8_t> bytes, std::uint64_t contentSize);
    BundleDecode(const BundleDecode&) = delete;
    BundleDecode& operator=(const BundleDecode&) = delete;

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Once done: the archive, or nothing with `error` set; taken once.
    std::optional<BundleArchive> Take(std::string* error);

    // Tests: runs on a decode's own thread before it decodes (null: nothing).
    static void SetOwnThreadHook(std::function<void()> hook);

private:
    void Run(std::stop_token stop);

    std::vector<std::uint8_t> bytes_;
    std::optional<BundleArchive> archive_;
    std::string error_;
    std::atomic<bool> done_{false};
    std::jthread thread_; // last, so that it is stopped and joined before the rest goes
};

} // namespace engine
